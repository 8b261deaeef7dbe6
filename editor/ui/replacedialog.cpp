#include "replacedialog.h"

#include "core/pagerange.h"
#include "pagechoicebox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pxv {

ReplaceDialog::ReplaceDialog(int pageCount, int currentPage, const QVector<int>& selected, const QString& sourceName,
                             int sourcePageCount, QWidget* parent)
    : QDialog(parent), m_pageCount(pageCount), m_sourcePageCount(sourcePageCount),
      m_pages(new PageChoiceBox(pageCount, currentPage, selected, PageChoiceBox::Initially::CurrentPage, this)),
      m_sourcePages(new PageChoiceBox(sourcePageCount, -1, {}, PageChoiceBox::Initially::AllPages, this)),
      m_summary(new QLabel(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Replace Pages"));
    m_pages->setTitle(tr("Pages to replace"));
    m_sourcePages->setTitle(tr("Pages of “%1” (%2 in all) to put in their place").arg(sourceName).arg(sourcePageCount));
    m_summary->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_sourcePages);
    layout->addWidget(m_summary);
    layout->addWidget(m_buttons);

    connect(m_pages, &PageChoiceBox::changed, this, &ReplaceDialog::followReplaced);
    connect(m_sourcePages, &PageChoiceBox::changed, this, [this] {
        m_sourceChosen = m_sourceChosen || !m_following;
        update();
    });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    followReplaced();
}

QVariantMap ReplaceDialog::parameters() const
{
    return {{QStringLiteral("Pages"), m_pages->range()}, {QStringLiteral("SourcePages"), m_sourcePages->range()}};
}

void ReplaceDialog::followReplaced()
{
    if (!m_sourceChosen && m_pages->problem().isEmpty()) {
        const int count = std::min<int>(PageRange::parse(m_pages->range(), m_pageCount).size(), m_sourcePageCount);
        m_following = true;
        m_sourcePages->chooseTyped(count == 1 ? QStringLiteral("1") : QStringLiteral("1-%1").arg(count));
        m_following = false;
    }
    update();
}

void ReplaceDialog::update()
{
    const bool valid = m_pages->problem().isEmpty() && m_sourcePages->problem().isEmpty();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
    if (!valid) {
        m_summary->clear();
        return;
    }
    const int replaced = PageRange::parse(m_pages->range(), m_pageCount).size();
    const int coming = PageRange::parse(m_sourcePages->range(), m_sourcePageCount).size();
    m_summary->setText(tr("Pages replaced: %1. Pages put in their place: %2.").arg(replaced).arg(coming));
}

} // namespace pxv
