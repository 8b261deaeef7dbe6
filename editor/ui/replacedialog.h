#pragma once

#include "ui/layer.h"

#include <QDialog>
#include <QVariantMap>
#include <QVector>

class QDialogButtonBox;
class QLabel;

namespace pxv {

class PageChoiceBox;

// Chooses the pages of a document to replace and the pages of another file that take their
// place: at first as many as are replaced, from the file's first page.
class ReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    // currentPage and selected (the thumbnails' selection, may be empty) are 0-based; the
    // source is the file named sourceName, of sourcePageCount pages.
    ReplaceDialog(int pageCount, int currentPage, const QVector<int>& selected, const QString& sourceName,
                  int sourcePageCount, QWidget* parent = nullptr);

    // The parameters of the replace operation other than its source: Pages and SourcePages.
    QVariantMap parameters() const;

private:
    // Until the user chooses the file's pages, as many as are replaced are taken from its start.
    void followReplaced();
    void update();

    int m_pageCount;
    int m_sourcePageCount;
    PageChoiceBox* m_pages;
    PageChoiceBox* m_sourcePages;
    QLabel* m_summary;
    QDialogButtonBox* m_buttons;
    bool m_sourceChosen = false;
    bool m_following = false;
};

} // namespace pxv
