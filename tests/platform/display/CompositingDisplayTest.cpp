#include "platform/gui/Compositing.h"

#include "support/DisplayTest.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

class Compositing : public DisplayTest
{ };

// Makes the window the owner of the screen's compositing selection, as a compositing manager does, or gives the
// selection up.
void claimSelection(xcb_window_t owner)
{
    xcb_connection_t *c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const char name[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    ASSERT_TRUE(atom);
    xcb_set_selection_owner(c, owner, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

TEST_F(Compositing, FollowsTheOwnerOfTheScreensCompositingSelection)
{
    // The test display runs no compositing manager.
    EXPECT_FALSE(Platform::askDesktopComposites());
    QWindow manager;
    manager.create();
    claimSelection(xcb_window_t(manager.winId()));
    EXPECT_TRUE(Platform::askDesktopComposites());
    claimSelection(XCB_NONE);
    EXPECT_FALSE(Platform::askDesktopComposites());
}
