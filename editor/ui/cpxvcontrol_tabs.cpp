// The document tabs' own commands: a context menu to close them or find their files, and the
// middle button closing the tab under it, as tabs elsewhere on the desktop do.

#include "cpxvcontrol.h"

#include "cpxvdocument.h"
#include "dialogprovider.h"
#include "documentview.h"
#include "qtcompat.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

using pxv::DocumentView;

void CPXVControl::connectTabCommands()
{
    QTabBar* bar = m_tabs->tabBar();
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint& at) {
        if (DocumentView* view = viewAt(bar->tabAt(at)))
            showTabMenu(view, bar->mapToGlobal(at));
    });
    bar->installEventFilter(this);
}

bool CPXVControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabs->tabBar() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::MiddleButton) {
            if (DocumentView* view = viewAt(m_tabs->tabBar()->tabAt(qtcompat::position(mouse).toPoint())))
                closeDocument(view);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CPXVControl::showTabMenu(DocumentView* view, const QPoint& globalPos)
{
    QMenu menu(this);
    const QPointer<DocumentView> tab(view);
    menu.addAction(tr("&Close"), this, [this, tab] {
        if (tab)
            closeDocument(tab);
    });
    menu.addAction(tr("Close &Other Tabs"), this, [this, tab] { closeAllBut(tab); })->setEnabled(m_tabs->count() > 1);
    menu.addAction(tr("Close &All Tabs"), this, [this] { closeAllBut(nullptr); });
    menu.addSeparator();
    const QString path = view->document()->srcPath();
    menu.addAction(tr("Copy File &Path"), this, [path] { QApplication::clipboard()->setText(path); })
        ->setEnabled(!path.isNull());
    menu.addAction(
            tr("Open Containing &Folder"), this,
            [this, path] {
                if (!m_dialogs->openExternally(this, QFileInfo(path).absolutePath()))
                    m_dialogs->showError(
                        this,
                        tr("No program could be started to show the folder “%1”.").arg(QFileInfo(path).absolutePath()));
            })
        ->setEnabled(!path.isNull());
    menu.exec(globalPos);
}

void CPXVControl::closeAllBut(DocumentView* kept)
{
    // Each document with changes asks first; cancelling one stops there.
    QList<QPointer<DocumentView>> closing;
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (viewAt(index) != kept)
            closing.append(viewAt(index));
    }
    for (const QPointer<DocumentView>& view : closing) {
        if (view && !closeDocument(view))
            return;
    }
}
