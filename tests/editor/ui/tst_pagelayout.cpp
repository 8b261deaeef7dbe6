#include "ui/pagelayout.h"

#include <QtTest>

using pxv::PageLayout;

class TestPageLayout : public QObject
{
    Q_OBJECT

private slots:
    void stacksPagesWithGapsAndCentresThem();
    void findsPagesInARangeAcrossMixedSizes();
    void fitsWidestPageAndWholePage();
    void emptyDocumentHasNoPages();
    void unreadablePageSizeTakesA4Room();
    void facingPagesShareRows();
};

void TestPageLayout::stacksPagesWithGapsAndCentresThem()
{
    PageLayout layout;
    layout.setPageSizes({QSizeF(100, 200), QSizeF(200, 100)});
    layout.setScale(2.0);

    const QRectF first = layout.pageRect(0, 1000);
    const QRectF second = layout.pageRect(1, 1000);
    QCOMPARE(first.size(), QSizeF(200, 400));
    QCOMPARE(first.top(), PageLayout::kMargin);
    QCOMPARE(second.top(), first.bottom() + PageLayout::kGap);
    QCOMPARE(first.center().x(), 500.0);
    QCOMPARE(second.center().x(), 500.0);
    QCOMPARE(layout.contentSize(), QSizeF(400 + 2 * PageLayout::kMargin, second.bottom() + PageLayout::kMargin));
    // A viewport narrower than the content centres on the content instead.
    QCOMPARE(layout.pageRect(1, 10).left(), PageLayout::kMargin);
    QVERIFY(layout.pageRect(2, 1000).isNull());
}

void TestPageLayout::findsPagesInARangeAcrossMixedSizes()
{
    PageLayout layout;
    QVector<QSizeF> sizes;
    for (int i = 0; i < 2000; ++i)
        sizes.append(i % 2 ? QSizeF(600, 300) : QSizeF(600, 800));
    layout.setPageSizes(sizes);
    layout.setScale(0.5);

    const QRectF page1500 = layout.pageRect(1500, 800);
    QCOMPARE(layout.pageAt(page1500.top() + 1), 1500);
    // The gap below a page still belongs to it.
    QCOMPARE(layout.pageAt(page1500.bottom() + PageLayout::kGap / 2), 1500);
    const QPair<int, int> range = layout.pagesBetween(page1500.top() + 1, layout.pageRect(1503, 800).top() + 1);
    QCOMPARE(range.first, 1500);
    QCOMPARE(range.second, 1503);
    QCOMPARE(layout.pageAt(-50), 0);
    QCOMPARE(layout.pageAt(1e9), 1999);
}

void TestPageLayout::fitsWidestPageAndWholePage()
{
    PageLayout layout;
    layout.setPageSizes({QSizeF(300, 400), QSizeF(600, 400)});
    QCOMPARE(layout.fitWidthScale(600 + 2 * PageLayout::kMargin), 1.0);

    const double fit = layout.fitPageScale(0, QSizeF(1000, 400 + 2 * PageLayout::kGap));
    QCOMPARE(fit, 1.0);
    layout.setScale(fit);
    QVERIFY(layout.pageRect(0, 1000).height() <= 400 + 2 * PageLayout::kGap);
}

void TestPageLayout::emptyDocumentHasNoPages()
{
    PageLayout layout;
    layout.setPageSizes({});
    QCOMPARE(layout.pagesBetween(0, 100), qMakePair(-1, -1));
    QCOMPARE(layout.pageAt(10), -1);
    QCOMPARE(layout.contentSize(), QSizeF(0, 0));
}

void TestPageLayout::unreadablePageSizeTakesA4Room()
{
    PageLayout layout;
    layout.setPageSizes({QSizeF(), QSizeF(100, 100)});
    QCOMPARE(layout.pageSizePoints(0), QSizeF(595, 842));
    QVERIFY(layout.pageRect(1, 800).top() > 842);
}

void TestPageLayout::facingPagesShareRows()
{
    PageLayout layout;
    layout.setPageSizes({QSizeF(100, 200), QSizeF(150, 100), QSizeF(100, 200)});
    layout.setColumns(2);
    // The widest row, its two pages and the gap between them, fills the width.
    const double width = 250 + PageLayout::kGap + 2 * PageLayout::kMargin;
    QCOMPARE(layout.fitWidthScale(width), 1.0);
    layout.setScale(1.0);
    const QRectF left = layout.pageRect(0, width);
    const QRectF right = layout.pageRect(1, width);
    QCOMPARE(left.left(), PageLayout::kMargin);
    QCOMPARE(right.left(), left.right() + PageLayout::kGap);
    QCOMPARE(right.center().y(), left.center().y());
    // The last page stands alone in a row of its own, below the taller of the two.
    const QRectF last = layout.pageRect(2, width);
    QCOMPARE(last.top(), left.bottom() + PageLayout::kGap);
    QCOMPARE(layout.contentSize(), QSizeF(width, last.bottom() + PageLayout::kMargin));
    QCOMPARE(layout.pagesBetween(left.top(), left.bottom()), qMakePair(0, 1));
    QCOMPARE(layout.pagesBetween(left.top(), last.top() + 1), qMakePair(0, 2));
    QCOMPARE(layout.pageAt(right.center().y()), 0); // by height alone: the row's first page
    QCOMPARE(layout.pageAt(right.center(), width), 1);
    QCOMPARE(layout.pageAt(left.center(), width), 0);
    QCOMPARE(layout.pageAt(last.center(), width), 2);
    // A row fits the view by its taller page and both widths.
    QCOMPARE(layout.fitPageScale(1, QSizeF(1000, 200 + 2 * PageLayout::kGap)), 1.0);

    // With the cover alone, the second and third pages face each other below it.
    layout.setCoverAlone(true);
    QCOMPARE(layout.pageRect(0, width).center().x(), width / 2);
    QCOMPARE(layout.pageRect(2, width).top(), layout.pageRect(0, width).bottom() + PageLayout::kGap);
    QCOMPARE(layout.pageRect(2, width).left(), layout.pageRect(1, width).right() + PageLayout::kGap);
    QCOMPARE(layout.pagesBetween(0, 1), qMakePair(0, 0));
    QCOMPARE(layout.pageAt(layout.pageRect(2, width).center(), width), 2);

    layout.setColumns(1); // one a row: the cover is no different
    QCOMPARE(layout.pageRect(1, width).top(), left.bottom() + PageLayout::kGap);
}

QTEST_APPLESS_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
