#pragma once

#include "ui/layer.h"

#include "dialogprovider.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QDialogButtonBox;

namespace pxv {

class PageChoiceBox;

// Asks which pages to extract into a new document, and whether they then leave this one.
class ExtractDialog : public QDialog
{
    Q_OBJECT
public:
    // currentPage and selected (the thumbnails' selection, may be empty) are 0-based.
    ExtractDialog(int pageCount, int currentPage, const QVector<int>& selected, QWidget* parent = nullptr);

    ExtractChoice choice() const;

private:
    void update();

    int m_pageCount;
    PageChoiceBox* m_pages;
    QCheckBox* m_delete;
    QDialogButtonBox* m_buttons;
};

} // namespace pxv
