/*
 * Turns the arrow, Space, Enter and Escape keys into focus, selection and link calls on the
 * current workspace's logical view; without such a view a key is accepted and dropped.
 */
#include "gui/shell/AppWindow.h"

#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtGui/QKeyEvent>

// Keys that reach the main window (the focus being in none of its fields) work the logical view; none goes
// further.
void CAppWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    CWorkspace* workspace = currentWorkspace();
    CLogicalWorkspace* view = workspace ? workspace->logicalView() : nullptr;
    if (!view)
        return;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Must come before the plain Space test below and return, or Ctrl+Space would also select the
    // focused item.
    if (key == Qt::Key_Space && (modifiers & Qt::ControlModifier)) {
        view->startKeyboardFocus();
        return;
    }
    if (key == Qt::Key_Escape) {
        view->cancelKeyboardFocus();
        view->doSelect();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        view->openFocusedItem();
    if (key == Qt::Key_Space)
        view->selectFocusedItem();
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    switch (key) {
    case Qt::Key_Up:
        view->focusUp();
        // The modifiers add to the focus move instead of replacing it, and they are tested
        // separately: Ctrl+Alt+Up moves the focus, moves the selection and highlights a link.
        if (control)
            view->moveSelectionUp();
        if (alt)
            view->highlightNextLink();
        break;
    case Qt::Key_Down:
        view->focusDown();
        if (control)
            view->moveSelectionDown();
        if (alt)
            view->highlightPreviousLink();
        break;
    case Qt::Key_Right:
        view->focusRight();
        if (control)
            view->moveSelectionRight();
        break;
    case Qt::Key_Left:
        view->focusLeft();
        if (control)
            view->moveSelectionLeft();
        break;
    default:
        break;
    }
}
