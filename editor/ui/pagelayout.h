#pragma once

#include "ui/layer.h"

#include <QRectF>
#include <QSizeF>
#include <QVector>

namespace pxv {

// Where each page sits in a continuous vertical layout, in logical pixels: one page a row, or two
// side by side as a book's facing pages (1 and 2, 3 and 4, ...; or with the cover alone). Pure geometry, so the view
// stays small and the arithmetic is testable. Lookups are binary searches: cost does not grow with the page count on
// scrolling.
class PageLayout
{
public:
    static constexpr double kGap = 12.0; // between pages
    static constexpr double kMargin = 16.0; // around the pages

    void setPageSizes(const QVector<QSizeF>& sizesInPoints);
    // True when setPageSizes(sizesInPoints) would change nothing.
    bool hasPageSizes(const QVector<QSizeF>& sizesInPoints) const;
    // scale: logical pixels per point.
    void setScale(double scale);
    // 1 or 2 pages a row.
    void setColumns(int columns);
    int columns() const { return m_columns; }
    // With 2 a row, the first page stands alone in the first row, as a book's cover: 2 and 3
    // face each other, then 4 and 5, ...
    void setCoverAlone(bool alone);
    bool isCoverAlone() const { return m_coverAlone; }
    double scale() const { return m_scale; }

    int pageCount() const { return m_sizes.size(); }
    QSizeF pageSizePoints(int page) const { return m_sizes.value(page); }
    QSizeF contentSize() const;
    // The page's rectangle in content coordinates for a viewport this wide (pages are centred).
    QRectF pageRect(int page, double viewportWidth) const;
    // First and last page that overlap [top, bottom]; (-1, -1) when there are no pages.
    QPair<int, int> pagesBetween(double top, double bottom) const;
    // The first page of the row whose slot (row plus the gap below it) contains y, clamped to the
    // pages.
    int pageAt(double y) const;
    // The page of that row nearest to x, for a viewport this wide.
    int pageAt(const QPointF& point, double viewportWidth) const;

    // Scales that fit the widest row to a width, and a page's row into a viewport.
    double fitWidthScale(double viewportWidth) const;
    double fitPageScale(int page, const QSizeF& viewport) const;

private:
    void relayout();
    // Pages the rows start behind: 1 when the cover stands alone.
    int shift() const { return m_columns > 1 && m_coverAlone ? 1 : 0; }
    int rowOf(int page) const { return (page + shift()) / m_columns; }
    // The row's first page, and one past its last.
    int firstOf(int row) const;
    int endOf(int row) const;
    // The widths of the pages in the page's row, and the gaps between them, in points and pixels.
    double rowWidthPoints(int row) const;

    QVector<QSizeF> m_sizes;
    QVector<double> m_rowTops; // top of each row at the current scale
    QVector<double> m_rowHeights;
    double m_scale = 1.0;
    int m_columns = 1;
    bool m_coverAlone = false;
    double m_maxRowPoints = 0.0; // the widest row's pages side by side, without the gaps
};

} // namespace pxv
