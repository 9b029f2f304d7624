#pragma once

#include <QList>
#include <QPointer>
#include <QString>

// The pages that one set of instrument links serves, in the order they came. A page that is gone drops out
// by itself; the page of a drawing is the one that readings and the instrument's keys go to.
template<class Page> class SharedPages
{
public:
    void add(Page *page) { m_pages.append(page); }
    void addOnce(Page *page)
    {
        if (!m_pages.contains(page))
            m_pages.append(page);
    }
    void remove(Page *page)
    {
        m_pages.removeAll(page);
        m_pages.removeAll(nullptr);
    }
    bool isEmpty() const { return m_pages.isEmpty(); }

    QList<Page *> pages() const
    {
        QList<Page *> list;
        for (const QPointer<Page> &page : m_pages) {
            if (page)
                list.append(page);
        }
        return list;
    }

    // Null for -1, the home tab.
    Page *ofDrawing(int drawing) const
    {
        if (drawing < 0)
            return nullptr;
        for (Page *page : pages()) {
            if (page->drawingIndex() == drawing)
                return page;
        }
        return nullptr;
    }

private:
    QList<QPointer<Page>> m_pages;
};

// The name that shared links bear: the drawing's name (or that of no drawing) and the module's.
QString sharedLinkName(int drawingIndex, const char *module);
