// cmHstLstMenu: the menu of the recent-files list (cmHstLst.h) over a QMenu.
//
// The list appends a separator and its numbered entries after the menu's own items and removes
// them again from the end. Items are removed from the menu at once but freed only when control
// returns to the event loop, because a click on an entry usually rebuilds the entries while the
// clicked item is still delivering its signal.
#pragma once

#include "cmHstLst.h"

#include <QPointer>

class QAction;
class QMenu;

class THistQMenu : public THistMenu {
  public:
    // The menu is not owned; when it is destroyed first, the list sees an empty menu.
    explicit THistQMenu(QMenu* menu);

    QMenu* Menu() const { return FMenu; }

    int ItemCount() const override;
    void AddSeparator() override;
    // The action shows the caption with every "&" of the file name doubled, so that a name such as
    // "Müller & Söhne.dnp" reads as it is; the number keeps its accelerator "&". The action's
    // property "HelpContext" holds helpCtx and its data the caption as the list made it.
    void AddItem(const std::string& caption, int helpCtx,
                 std::function<void(const std::string& caption)> onClick) override;
    void DeleteLastItem() override;

  private:
    QPointer<QMenu> FMenu;
};
