#pragma once

#include <QAbstractTableModel>
#include <QByteArray>

// A chip image as a hex table: sixteen bytes a row, the row's offset in column 0, the bytes in columns 1 to
// 16 and their printable characters in column 17. Cells are formatted only when the view asks for them, so
// an image of a mebibyte (65,536 rows) costs nothing to show.
class HexTableModel : public QAbstractTableModel
{
public:
    static constexpr qsizetype BytesPerRow = 16;
    static constexpr int AsciiColumn = 17;

    // The image starts as that many bytes of 0xFF, as an erased chip reads. Without text at first, the
    // character column stays empty until the first image is set: the table then tells that nothing was read.
    explicit HexTableModel(QObject *parent = nullptr, qsizetype erasedSize = 0x100000, bool textAtFirst = true);

    const QByteArray &bytes() const { return m_bytes; }
    // One model reset.
    void setBytes(const QByteArray &bytes);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QByteArray m_bytes;
    bool m_textShown;
};
