#pragma once

#include "schematic/pdf/PdfDocumentView.h"

#include <QImage>
#include <QPixmap>

#include <optional>

// A drawing's layout document, an enciphered manual or a plain picture. The part and net names of the
// drawing that occur in the page texts become words, which report themselves under the cursor and on a click.
class LayOutView : public PdfDocumentView
{
    Q_OBJECT

public:
    // A step in is a tenth more, a step out a tenth less.
    static constexpr double EnlargeStep = 1.1;
    static constexpr double ReduceStep = 0.9;

    explicit LayOutView(QWidget *parent = nullptr);
    ~LayOutView() override;

    // index above 0: the drawing's layout document (its schematic when schematic is set); 0 or below: the manual
    // at position -index of the manual list. False when no document could be shown.
    bool loadData(int index, bool schematic);
    // A PNG or JPEG file of the data folder, shown over the whole view; false when it could not be read.
    bool loadPicture(const QString &fileName);

    void pdfSearchText(const QString &text, bool fuzzy) override;

    // Steps of a tenth from the zoom shown, about the middle of the view.
    void zoomEnlarge() override;
    void zoomReduce() override;

    bool isPicture() const { return m_pictureShown; }
    const std::optional<PdfWordRect> &hoveredWord() const { return m_hoveredWord; }

    // The words of a page text: tokens between separators that are part or net names at least as long as the
    // shortest part name (100 without part names). A name that is both is a net.
    struct Word
    {
        QString name;
        qsizetype position;
        bool isNet;
    };
    static QList<Word> findWords(const QString &text, const QStringList &partNames, const QStringList &netNames);

signals:
    void wheelZoomSignal(bool zoomOut);
    void pdfLoadSuccessSignal();
    void pdfMouseMoveSignals(const QString &showMsg);
    void pdfLocatePartNetSignals(const QString &objName, bool isNet);

public slots:
    // Builds the word index of the page texts on the thread pool.
    void pdfLoadSuccessSlot();
    // Every occurrence of the text, line breaks kept in the contexts.
    void pdfSearchSlots(const QString &strText);

protected:
    void hoverAt(QPoint viewportPoint) override;
    void clickAt(QPoint viewportPoint) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void stepZoom(double step, QPointF anchor);
    void buildWordIndex(const QStringList &partNames, const QStringList &netNames);

    int m_index = 0;
    bool m_schematic = false;
    QImage m_picture;
    QPixmap m_pixmap;
    bool m_pictureShown = false;
    std::optional<PdfWordRect> m_hoveredWord;
};
