#include "pages/chiptest/HexTableModel.h"

HexTableModel::HexTableModel(QObject *parent, qsizetype erasedSize, bool textAtFirst)
    : QAbstractTableModel(parent), m_bytes(erasedSize, char(0xFF)), m_textShown(textAtFirst)
{ }

void HexTableModel::setBytes(const QByteArray &bytes)
{
    beginResetModel();
    m_bytes = bytes;
    m_textShown = true;
    endResetModel();
}

int HexTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int((m_bytes.size() + BytesPerRow - 1) / BytesPerRow);
}

int HexTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : AsciiColumn + 1;
}

QVariant HexTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return int(column == AsciiColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || column < 0 || column > AsciiColumn)
        return {};
    const qsizetype start = qsizetype(index.row()) * BytesPerRow;
    if (column == 0)
        return QStringLiteral("%1").arg(start, 8, 16, QLatin1Char('0')).toUpper();
    if (column < AsciiColumn) {
        const qsizetype at = start + column - 1;
        if (at >= m_bytes.size())
            return QString();
        return QStringLiteral("%1").arg(quint8(m_bytes[at]), 2, 16, QLatin1Char('0')).toUpper();
    }
    QString text;
    if (!m_textShown || start >= m_bytes.size())
        return text;
    const QByteArrayView row = QByteArrayView(m_bytes).sliced(start, std::min(BytesPerRow, m_bytes.size() - start));
    for (const char byte : row)
        text.append(byte >= 0x20 && byte <= 0x7E ? QLatin1Char(byte) : QLatin1Char('.'));
    return text;
}

QVariant HexTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("ADDR");
    if (section == AsciiColumn)
        return QStringLiteral("ASCII");
    if (section > 0 && section < AsciiColumn)
        return QString::number(section - 1, 16).toUpper();
    return {};
}
