#pragma once

class QWidget;

// A part of a page that the page's host may scroll sideways (a table, a log): never wider than the host's view
// from where the part begins, so that the part's own scroll bar stays in sight however wide the rest of the page
// is. Where the view is wide enough for the whole page the part takes its full width.
void keepWithinView(QWidget *part);
