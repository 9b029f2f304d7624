#pragma once

#include "widgets/FunArea.h"

#include <QUrl>
#include <QWidget>

class QWebEngineDownloadRequest;
class WebEngineView;

// The addresses of the maker's forum. The forum's base address is a deployment setting of each edition;
// each value goes into the query percent-encoded. The addresses carry the log-in's authorisation value and
// are never logged.
namespace CommunityAddress {

enum class Section { Index, Case, Ask };

QUrl home();
// The forum as the logged-in user, on the drawing's model (empty for the personal centre's home).
QUrl section(Section section, const QString &model);

} // namespace CommunityAddress

// The forum page of the personal centre. It also handles every file download that a page of any of the
// program's web views starts: it asks where to save the file and shows the progress.
class CommunityPage : public QWidget
{
    Q_OBJECT

public:
    explicit CommunityPage(QWidget *parent = nullptr);

    // Loads the address now if the page's view exists, else when the page is first shown.
    void loadUrl(const QUrl &url);
    QUrl requestedUrl() const { return m_url; }
    WebEngineView *view() const { return m_view; }

    void onDownloadRequested(QWebEngineDownloadRequest *download);

protected:
    void showEvent(QShowEvent *event) override;

private:
    WebEngineView *m_view = nullptr; // made on first show
    QUrl m_url;
};

// The forum page of a drawing's function area: the case section of the drawing's model, or its questions
// and answers.
class FunAreaCommunityPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaCommunityPage(QWidget *parent = nullptr);
    ~FunAreaCommunityPage() override;

    void setIndex(int drawingIndex) override;
    QUrl requestedUrl() const { return m_url; }
    WebEngineView *view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_caseBtn_clicked();
    void on_askBtn_clicked();

private:
    void load(CommunityAddress::Section section);

    int m_drawingIndex = -1;
    WebEngineView *m_view = nullptr; // made on first show
    QUrl m_url;
};
