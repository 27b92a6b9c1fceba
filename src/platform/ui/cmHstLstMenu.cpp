/*
 * Adds the entries of a recent-files list to a QMenu and takes them off again from its end.
 * Counting, adding and removing test the guarded menu pointer first, so they do nothing once the
 * menu is gone.
 */
#include "cmHstLstMenu.h"
#include "plQStr.h"

#include <QAction>
#include <QMenu>

THistQMenu::THistQMenu(QMenu* menu) : FMenu(menu) {}

int THistQMenu::ItemCount() const
{
    return FMenu ? static_cast<int>(FMenu->actions().size()) : 0;
}

void THistQMenu::AddSeparator()
{
    if (FMenu) FMenu->addSeparator();
}

void THistQMenu::AddItem(const std::string& caption, int helpCtx,
                         std::function<void(const std::string& caption)> onClick)
{
    if (!FMenu) return;
    const QString c = Q(caption);
    const qsizetype blank = c.indexOf(QLatin1Char(' '));
    QString text = c;
    // Only the part after the first blank is escaped: "&1 A & B.dnp" becomes "&1 A && B.dnp". A
    // caption without a blank stays as it is.
    if (blank >= 0)
        text = c.left(blank + 1) + c.mid(blank + 1).replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* a = new QAction(text, FMenu);
    a->setData(c);
    a->setProperty("HelpContext", helpCtx);
    a->setEnabled(true);
    a->setCheckable(false);
    QObject::connect(a, &QAction::triggered, a, [onClick = std::move(onClick), caption]() {
        if (onClick) onClick(caption);
    });
    FMenu->addAction(a);
}

void THistQMenu::DeleteLastItem()
{
    if (!FMenu) return;
    const QList<QAction*> actions = FMenu->actions();
    if (actions.isEmpty()) return;
    QAction* a = actions.last();
    // Taken off at once, so ItemCount is right for the next call.
    FMenu->removeAction(a);
    // Actions that belong to someone else (a window's shared action) are only taken off the menu.
    if (a->parent() == FMenu) a->deleteLater();
}
