#include "extractdialog.h"

#include "core/pagerange.h"
#include "pagechoicebox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace pxv {

ExtractDialog::ExtractDialog(int pageCount, int currentPage, const QVector<int>& selected, QWidget* parent)
    : QDialog(parent), m_pageCount(pageCount),
      m_pages(new PageChoiceBox(pageCount, currentPage, selected, PageChoiceBox::Initially::CurrentPage, this)),
      m_delete(new QCheckBox(tr("&Delete them from this document"), this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Extract Pages"));
    m_delete->setToolTip(tr("The pages go to the new document and leave this one, as one step you can undo."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_delete);
    layout->addWidget(m_buttons);

    connect(m_pages, &PageChoiceBox::changed, this, &ExtractDialog::update);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    update();
}

ExtractChoice ExtractDialog::choice() const
{
    return {m_pages->range(), m_delete->isEnabled() && m_delete->isChecked()};
}

void ExtractDialog::update()
{
    const bool valid = m_pages->problem().isEmpty();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
    // A document keeps at least one page.
    m_delete->setEnabled(valid && PageRange::parse(m_pages->range(), m_pageCount).size() < m_pageCount);
}

} // namespace pxv
