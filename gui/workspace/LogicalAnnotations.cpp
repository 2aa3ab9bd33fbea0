// Notes with their in-place editor, and the drawn lines, rectangles and ellipses of the logical view.
#include "gui/workspace/LogicalWorkspace.h"

#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/SelectedItems.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QHBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QColor kNoteBackground(248, 248, 255);

} // namespace

void CLogicalWorkspace::buildEditors()
{
    // Fills the caller's two pointers, so the connects below must follow both build calls: until
    // then m_noteEditor and m_nameEditor have no editor to connect.
    auto build = [this](const QString& frameName, const QString& editorName, QFrame** frame, CNoteEdit** editor) {
        // A child of the viewport rather than a window of its own: it moves with the view and needs no
        // window manager.
        *frame = new QFrame(viewport());
        (*frame)->setObjectName(frameName);
        (*frame)->setFrameShape(QFrame::NoFrame);
        (*frame)->setMinimumSize(25, 25);
        (*frame)->setGeometry(-100, -100, 1, 1);
        auto* layout = new QHBoxLayout(*frame);
        layout->setContentsMargins(0, 0, 0, 0);
        *editor = new CNoteEdit(*frame, editorName);
        (*editor)->setLineWrapMode(QTextEdit::NoWrap);
        (*editor)->setMinimumSize(25, 25);
        layout->addWidget(*editor);
        (*frame)->hide();
        // Both editors share this slot, and it hides both frames whichever of them lost the focus.
        connect(*editor, &CNoteEdit::lostFocus, this, &CLogicalWorkspace::setEditHidden);
    };
    build(QStringLiteral("editframe"), QStringLiteral("editor"), &m_noteFrame, &m_noteEditor);
    build(QStringLiteral("editClusterName"), QStringLiteral("Name Editor"), &m_nameFrame, &m_nameEditor);
    connect(m_noteEditor, &CNoteEdit::textChanged, this, &CLogicalWorkspace::noteChange);
    connect(m_noteEditor, &CNoteEdit::closed, this, &CLogicalWorkspace::editClosed);
    connect(m_nameEditor, &CNoteEdit::textChanged, this, &CLogicalWorkspace::noteClusterNameChange);
    connect(m_nameEditor, &CNoteEdit::returnPressed, this, &CLogicalWorkspace::setClusterName);
}

// Lays the editor over an item: the scene corner is mapped to viewport pixels and the frame made a
// little larger than the item, leaving room for the text cursor. With a frame width of 0, m is 2,
// so a 100 by 20 item whose corner maps to (50, 60) gets a frame at (46, 58) of 114 by 27.
void CLogicalWorkspace::placeEditorFrame(QFrame* frame, const QRectF& rect)
{
    const int m = frame->frameWidth() + 2;
    const QPoint corner = mapFromScene(rect.topLeft());
    frame->setGeometry(corner.x() - m - 2, corner.y() - m, static_cast<int>(rect.width()) + 2 * m + 10,
        static_cast<int>(rect.height()) + 2 * m + 3);
}

// Puts an empty note at the point and opens the editor on it at once. The text arrives through
// noteChange while the user types; if none is left when the editor closes, editClosed removes the
// note again.
CCanvasNote* CLogicalWorkspace::placeNote(const QPointF& point)
{
    auto* note = new CCanvasNote(kNoteBackground, false);
    m_scene->addItem(note);
    // m_editedNote may still point at the note edited before. Were clear() to signal here,
    // noteChange would write the empty text into that note.
    m_noteEditor->blockSignals(true);
    m_noteEditor->clear();
    m_noteEditor->blockSignals(false);
    note->setText(QString());
    note->setZValue(m_nextNoteZ);
    m_nextNoteZ += 1.0;
    note->setPos(point);
    note->show();
    note->setClusterId(m_currentCluster->getId());
    doSelect();
    // The undo step needs both the action and the note it applies to.
    m_undoAction = eUndoNoteAdded;
    m_undoNote = note;
    m_editedNote = note;
    const int m = m_noteFrame->frameWidth() + 2;
    const QPoint corner = mapFromScene(point);
    m_noteFrame->setGeometry(corner.x() - m - 2, corner.y() - m, 25, 25);
    m_noteFrame->show();
    m_noteEditor->setFocus();
    return note;
}

// Adds a finished note without opening the editor or recording an undo step.
CCanvasNote* CLogicalWorkspace::addNote(const QPointF& point, const QString& text)
{
    auto* note = new CCanvasNote(kNoteBackground, false);
    m_scene->addItem(note);
    note->setText(text);
    note->setZValue(m_nextNoteZ);
    m_nextNoteZ += 1.0;
    const QRectF area = m_scene->sceneRect();
    // The corner stays in the scene and at least 10 units short of its right and bottom edges: in
    // a scene from 0 to 1000, x = 1200 becomes 990. The inner max keeps the upper bound from
    // falling below the lower one in a scene under 10 units wide or high, which std::clamp
    // requires.
    note->setPos(std::clamp(point.x(), area.left(), std::max(area.left(), area.right() - 10.0)),
        std::clamp(point.y(), area.top(), std::max(area.top(), area.bottom() - 10.0)));
    setItemClusterId(note, m_currentCluster->getId());
    note->show();
    return note;
}

void CLogicalWorkspace::openNoteEditor(CCanvasNote* note)
{
    if (!note || note->isLabel())
        return;
    m_state = eSelect;
    // Set before the editor is filled, because setPlainText signals a change and noteChange writes
    // the text to whatever note is set here.
    m_editedNote = note;
    m_noteEditor->setPlainText(note->text());
    placeEditorFrame(m_noteFrame, note->sceneBoundingRect());
    m_noteFrame->show();
    m_noteEditor->setFocus();
}

void CLogicalWorkspace::noteChange(const QString& text)
{
    // A change that arrives with no note being edited has nowhere to go.
    if (!m_editedNote)
        return;
    // An empty last line keeps its height on the canvas.
    m_editedNote->setText(text.endsWith(QLatin1Char('\n')) ? text + QLatin1Char(' ') : text);
    // The frame follows the note's new size, so the editor grows and shrinks with the text.
    placeEditorFrame(m_noteFrame, m_editedNote->sceneBoundingRect());
}

// Only hides the frames. The note or cluster being edited stays set; editClosed and setClusterName
// let go of them.
void CLogicalWorkspace::setEditHidden()
{
    if (!m_noteFrame->isHidden())
        m_noteFrame->hide();
    if (!m_nameFrame->isHidden())
        m_nameFrame->hide();
}

void CLogicalWorkspace::editClosed()
{
    if (m_editedNote && m_editedNote->text().isEmpty()) {
        // The member is cleared before the deletion, so that nothing reached from removeAnnotation
        // finds a note that is about to go.
        CCanvasNote* note = m_editedNote;
        m_editedNote = nullptr;
        removeAnnotation(note);
    }
    m_editedNote = nullptr;
}

void CLogicalWorkspace::openNameEditor(CClusterItem* icon)
{
    if (!icon)
        return;
    m_renamedCluster = icon;
    // Kept as the name to return to when the user leaves the field empty.
    m_oldClusterName = icon->getName();
    // Filling the editor is not an edit: with signals on, noteClusterNameChange would run, and an
    // empty name would close the editor straight away.
    m_nameEditor->blockSignals(true);
    m_nameEditor->setPlainText(m_oldClusterName);
    m_nameEditor->blockSignals(false);
    placeEditorFrame(m_nameFrame, icon->getLabelRect());
    m_nameFrame->show();
    m_nameEditor->setFocus();
}

void CLogicalWorkspace::noteClusterNameChange(const QString& text)
{
    if (!m_renamedCluster)
        return;
    // Emptying the field ends the renaming at once and brings the old name back, so a cluster is
    // not left nameless.
    if (text.isEmpty()) {
        m_renamedCluster->setName(m_oldClusterName);
        setEditHidden();
        return;
    }
    m_renamedCluster->setName(text.endsWith(QLatin1Char('\n')) ? text + QLatin1Char(' ') : text);
    placeEditorFrame(m_nameFrame, m_renamedCluster->getLabelRect());
}

// Takes over the name when Return is pressed. The first line break is dropped, so "Core" followed
// by a break becomes "Core"; an empty result falls back to the old name.
void CLogicalWorkspace::setClusterName()
{
    if (!m_renamedCluster)
        return;
    QString text = m_nameEditor->toPlainText();
    const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
    if (lineBreak >= 0)
        text.remove(lineBreak, 1);
    m_renamedCluster->setName(text.isEmpty() ? m_oldClusterName : text);
    // From here on a late text change finds no cluster to rename.
    m_renamedCluster = nullptr;
    setEditHidden();
}

// --- Shapes ----------------------------------------------------------------------------------------------

CCanvasLine* CLogicalWorkspace::addLine(const QPoint& from, const QPoint& to, const QColor& colour, bool fromFile)
{
    auto* line = new CCanvasLine(colour);
    m_scene->addItem(line);
    line->setLine(QLineF(from, to));
    line->setPen(QPen(colour, 0, Qt::SolidLine));
    line->setClusterId(m_currentCluster->getId());
    // While the user draws, each call replaces the shape of the call before, which m_tempShape
    // holds. A shape read from a file stays out of this, or the next one would delete it.
    if (!fromFile) {
        delete m_tempShape;
        m_tempShape = line;
    }
    line->show();
    return line;
}

CCanvasRectangle* CLogicalWorkspace::addRectangle(const QPoint& from, const QPoint& to, const QColor& colour,
    bool fromFile, bool filled)
{
    // The fill choice of the view wins only for drawn shapes and only when it is not negative; a
    // file's shape keeps the fill it was stored with.
    const bool fill = fromFile || m_fillChoice < 0 ? filled : m_fillChoice == 1;
    auto* rectangle = new CCanvasRectangle(colour, fill);
    m_scene->addItem(rectangle);
    rectangle->setBrush(fill ? QBrush(colour) : QBrush(Qt::NoBrush));
    rectangle->setPen(QPen(colour, 0, Qt::SolidLine));
    rectangle->setClusterId(m_currentCluster->getId());
    // Both corner points belong to the rectangle; a drag up or to the left spans the same points.
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    // A drag from (30, 40) to (10, 25) gives a rectangle at (10, 25) of 21 by 16.
    rectangle->setRect(QRectF(0, 0, std::abs(to.x() - from.x()) + 1, std::abs(to.y() - from.y()) + 1));
    rectangle->setPos(topLeft);
    if (!fromFile) {
        delete m_tempShape;
        m_tempShape = rectangle;
    }
    rectangle->show();
    return rectangle;
}

CCanvasEllipse* CLogicalWorkspace::addEllipse(const QPoint& from, const QPoint& to, const QColor& colour,
    bool fromFile, bool filled)
{
    const bool fill = fromFile || m_fillChoice < 0 ? filled : m_fillChoice == 1;
    auto* ellipse = fill ? new CCanvasEllipse(colour, QPen(colour, 0, Qt::SolidLine), false, true)
                         : new CCanvasEllipse(QColor(0, 0, 0), QPen(colour, 0, Qt::SolidLine), true, false);
    m_scene->addItem(ellipse);
    ellipse->setPos(from);
    const int w = to.x() - from.x() + 1;
    const int h = to.y() - from.y() + 1;
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // Each branch negates the spans that point up or left, so that the size handed over is not
    // negative. A drag by (9, 19) spans 10 by 20 points and gives 27 by 55 after scaling and
    // truncation.
    if (dx > 0 && dy >= 0)
        ellipse->setSize(std::trunc(2.75 * w), std::trunc(2.75 * h));
    else if (dx > 0 && dy < 0)
        ellipse->setSize(std::trunc(2.75 * w), std::trunc(-2.75 * h));
    else if (dx < 0 && dy < 0)
        ellipse->setSize(std::trunc(-2.75 * w), std::trunc(-2.75 * h));
    else if (dx < 0 && dy > 0)
        ellipse->setSize(std::trunc(-2.75 * w), std::trunc(2.75 * h));
    ellipse->setClusterId(m_currentCluster->getId());
    if (!fromFile) {
        delete m_tempShape;
        m_tempShape = ellipse;
    }
    ellipse->show();
    return ellipse;
}

// Ends a drag: the add call deletes the last preview and puts the final shape in its place, which
// is then selected. Any other mode only resets the drawing state.
void CLogicalWorkspace::finishDrawing(const QPointF& point)
{
    const QPoint to = point.toPoint();
    QGraphicsItem* shape = nullptr;
    switch (m_drawMode) {
    case 1:
        shape = addLine(m_drawPress, to, m_drawColor, false);
        break;
    case 2:
        shape = addRectangle(m_drawPress, to, m_drawColor, false, false);
        break;
    case 3:
        shape = addEllipse(m_drawPress, to, m_drawColor, false, false);
        break;
    default:
        break;
    }
    if (shape)
        m_selectedItems->addItem(shape);
    m_drawMode = 0;
    m_drawPressed = false;
    // Dropping the pointer without deleting keeps the shape in the scene. Left set, it would be
    // deleted as a preview by the next drawing.
    m_tempShape = nullptr;
}

std::vector<QGraphicsItem*> CLogicalWorkspace::itemsOfType(int type) const
{
    std::vector<QGraphicsItem*> found;
    // Ascending order lists the items from the bottom of the stack to the top. The link highlight
    // is a helper of the view and would otherwise be found among items of its type.
    for (QGraphicsItem* item : m_scene->items(Qt::AscendingOrder))
        if (item->type() == type && item != m_linkHighlight.get())
            found.push_back(item);
    return found;
}

void CLogicalWorkspace::removeAnnotation(QGraphicsItem* item)
{
    if (!item)
        return;
    // Every pointer to the item has to go before the delete: a text change would otherwise write
    // to a deleted note, and the next drawing would delete the shape twice.
    if (item == m_editedNote)
        m_editedNote = nullptr;
    if (item == m_tempShape)
        m_tempShape = nullptr;
    forgetItem(item);
    delete item;
}
