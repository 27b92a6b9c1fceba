/*
 * Checks how a recent-files list keeps its entries at the end of a real QMenu. TRecentList holds
 * the file names and writes them through THistQMenu, which adds a separator and numbered actions
 * behind the menu's own ones; a click travels back through the list to the handler with the full
 * file name. The menu may be destroyed before the adapter and the list.
 */
#include "cmHstLstMenu.h"

#include "plUiTestHelp.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TNames = std::vector<std::string>;

// Flattens the menu to one text per action, with "-" for a separator, so order and content are
// compared in one go.
TNames Texts(const QMenu& m)
{
    TNames r;
    for (QAction* a : m.actions())
        r.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return r;
}

TEST(CmHstLstMenu, EntriesAtTheEndOfTheMenuAndClicksGiveTheFullName)
{
    EnsureQtApp();
    QMenu menu;
    menu.addAction(QStringLiteral("Öffnen..."));
    menu.addAction(QStringLiteral("Beenden"));
    THistQMenu hm(&menu);
    TRecentList l(5, 80, 110, nullptr);
    l.AddItem("/daten/Müller & Söhne.dnp");
    l.AddItem("/daten/Grube.dnp");
    l.SetMenu(&hm);
    // The "&" of a file name shows as it is; the number keeps its accelerator.
    EXPECT_EQ(Texts(menu),
              (TNames{"Öffnen...", "Beenden", "-", "&1 /daten/Grube", "&2 /daten/Müller && Söhne"}));
    // Index 4 is the second file: two own entries, the separator and the first file come before
    // it.
    QAction* zwei = menu.actions().at(4);
    EXPECT_EQ(zwei->property("HelpContext").toInt(), 110);
    EXPECT_TRUE(zwei->isEnabled());
    EXPECT_FALSE(zwei->isCheckable());

    // The handler moves the chosen file to the top, which rebuilds the menu while the clicked
    // action is still delivering its signal.
    TNames gewaehlt;
    l.SetOnHistItemClick([&](THistMenu* sender, const std::string& fn) {
        EXPECT_EQ(sender, &hm);
        gewaehlt.push_back(fn);
        l.AddItem(fn);
    });
    zwei->trigger();
    // No event loop runs here, so deletions postponed with deleteLater have to be carried out by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gewaehlt, TNames{"/daten/Müller & Söhne.dnp"});
    EXPECT_EQ(Texts(menu),
              (TNames{"Öffnen...", "Beenden", "-", "&1 /daten/Müller && Söhne", "&2 /daten/Grube"}));
    menu.actions().at(4)->trigger();
    EXPECT_EQ(gewaehlt.back(), "/daten/Grube.dnp");

    l.RemoveItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Texts(menu), (TNames{"Öffnen...", "Beenden"}));
}

TEST(CmHstLstMenu, AMenuDestroyedFirstIsSeenAsEmpty)
{
    EnsureQtApp();
    auto menu = std::make_unique<QMenu>();
    THistQMenu hm(menu.get());
    TRecentList l(5, 0, 0, nullptr);
    l.SetMenu(&hm);
    l.AddItem("/a.dnp");
    // One file makes two items, because the separator counts too.
    EXPECT_EQ(hm.ItemCount(), 2);
    menu.reset();
    // With the menu gone the list still records the file; only the display is empty.
    l.AddItem("/b.dnp");
    EXPECT_EQ(hm.ItemCount(), 0);
    EXPECT_EQ(l.Items(), (TNames{"/b.dnp", "/a.dnp"}));
}

} // namespace
