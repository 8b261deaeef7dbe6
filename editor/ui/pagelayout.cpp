#include "pagelayout.h"

#include <algorithm>

namespace pxv {

namespace {

// A page whose size cannot be read still takes the room of an A4 page.
QSizeF shownSize(const QSizeF& size)
{
    return size.isEmpty() ? QSizeF(595.0, 842.0) : size;
}

} // namespace

void PageLayout::setPageSizes(const QVector<QSizeF>& sizesInPoints)
{
    m_sizes = sizesInPoints;
    for (QSizeF& size : m_sizes)
        size = shownSize(size);
    relayout();
}

bool PageLayout::hasPageSizes(const QVector<QSizeF>& sizesInPoints) const
{
    if (sizesInPoints.size() != m_sizes.size())
        return false;
    for (int i = 0; i < m_sizes.size(); ++i) {
        if (shownSize(sizesInPoints.at(i)) != m_sizes.at(i))
            return false;
    }
    return true;
}

void PageLayout::setScale(double scale)
{
    m_scale = scale;
    relayout();
}

void PageLayout::setColumns(int columns)
{
    m_columns = std::clamp(columns, 1, 2);
    relayout();
}

void PageLayout::setCoverAlone(bool alone)
{
    m_coverAlone = alone;
    relayout();
}

int PageLayout::firstOf(int row) const
{
    return std::max(0, row * m_columns - shift());
}

int PageLayout::endOf(int row) const
{
    return std::min<int>(m_sizes.size(), (row + 1) * m_columns - shift());
}

double PageLayout::rowWidthPoints(int row) const
{
    double width = 0.0;
    for (int page = firstOf(row); page < endOf(row); ++page)
        width += m_sizes.at(page).width();
    return width;
}

void PageLayout::relayout()
{
    const int rows = m_sizes.isEmpty() ? 0 : rowOf(m_sizes.size() - 1) + 1;
    m_rowTops.resize(rows);
    m_rowHeights.resize(rows);
    m_maxRowPoints = 0.0;
    double y = kMargin;
    for (int row = 0; row < rows; ++row) {
        double height = 0.0;
        for (int page = firstOf(row); page < endOf(row); ++page)
            height = std::max(height, m_sizes.at(page).height() * m_scale);
        m_rowTops[row] = y;
        m_rowHeights[row] = height;
        m_maxRowPoints = std::max(m_maxRowPoints, rowWidthPoints(row));
        y += height + kGap;
    }
}

QSizeF PageLayout::contentSize() const
{
    if (m_sizes.isEmpty())
        return QSizeF(0, 0);
    const double height = m_rowTops.last() + m_rowHeights.last() + kMargin;
    return QSizeF(m_maxRowPoints * m_scale + (m_columns - 1) * kGap + 2 * kMargin, height);
}

QRectF PageLayout::pageRect(int page, double viewportWidth) const
{
    if (page < 0 || page >= m_sizes.size())
        return QRectF();
    const int row = rowOf(page);
    const int first = firstOf(row);
    const int inRow = endOf(row) - first;
    const double rowWidth = rowWidthPoints(row) * m_scale + (inRow - 1) * kGap;
    const double width = std::max(viewportWidth, contentSize().width());
    double left = (width - rowWidth) / 2.0;
    for (int before = first; before < page; ++before)
        left += m_sizes.at(before).width() * m_scale + kGap;
    // Pages of a row stand centred on each other's middle.
    const QSizeF size = m_sizes.at(page) * m_scale;
    return QRectF(left, m_rowTops.at(row) + (m_rowHeights.at(row) - size.height()) / 2.0, size.width(), size.height());
}

QPair<int, int> PageLayout::pagesBetween(double top, double bottom) const
{
    if (m_sizes.isEmpty() || bottom < top)
        return {-1, -1};
    const int first = pageAt(top);
    // The last page of the last row that starts at or above bottom.
    const auto it = std::upper_bound(m_rowTops.cbegin(), m_rowTops.cend(), bottom);
    const int lastRow = std::max(rowOf(first), int(it - m_rowTops.cbegin()) - 1);
    return {first, endOf(lastRow) - 1};
}

int PageLayout::pageAt(double y) const
{
    if (m_sizes.isEmpty())
        return -1;
    const auto it = std::upper_bound(m_rowTops.cbegin(), m_rowTops.cend(), y);
    const int row = std::clamp(int(it - m_rowTops.cbegin()) - 1, 0, int(m_rowTops.size()) - 1);
    return firstOf(row);
}

int PageLayout::pageAt(const QPointF& point, double viewportWidth) const
{
    int page = pageAt(point.y());
    // Right of the middle of the gap between two pages is the next page's.
    while (page >= 0 && page + 1 < m_sizes.size() && rowOf(page + 1) == rowOf(page)
           && point.x() > pageRect(page, viewportWidth).right() + kGap / 2.0)
        ++page;
    return page;
}

double PageLayout::fitWidthScale(double viewportWidth) const
{
    if (m_maxRowPoints <= 0.0)
        return 1.0;
    return std::max(0.01, (viewportWidth - 2 * kMargin - (m_columns - 1) * kGap) / m_maxRowPoints);
}

double PageLayout::fitPageScale(int page, const QSizeF& viewport) const
{
    if (page < 0 || page >= m_sizes.size())
        return 1.0;
    const int row = rowOf(page);
    const int first = firstOf(row);
    const int inRow = endOf(row) - first;
    double height = 0.0;
    for (int each = first; each < first + inRow; ++each)
        height = std::max(height, m_sizes.at(each).height());
    const double byWidth = (viewport.width() - 2 * kMargin - (inRow - 1) * kGap) / rowWidthPoints(row);
    const double byHeight = (viewport.height() - 2 * kGap) / height;
    return std::max(0.01, std::min(byWidth, byHeight));
}

} // namespace pxv
