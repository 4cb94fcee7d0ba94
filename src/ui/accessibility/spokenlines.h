#pragma once

#include <QAccessibleInterface>
#include <QStringList>
#include <functional>

class QTextEdit;

namespace zelmora::accessibility {

// Makes a read-only text view read by screen readers in other words than it
// shows, line for line: the worked solution shows «Δ = b² − 4ac» and is
// read «德尔塔等于b的平方减4ac». Assistive technology finds an editable
// text, read-only and of several lines, named and described as the view
// is, whose text is the spoken lines joined by "\n". Its offsets follow the
// view's caret and selection: a place in line n of the view is a place in
// spoken line n, as far along it as the place is along the shown line, so
// the caret keys read the spoken line the caret is on. The text's single
// run of attributes covers it all. Takes effect once spokenLinesFactory is
// installed, for a view given here before assistive technology first asks
// for it (before its accessible name is set, say).
void exposeSpokenLines(QTextEdit* view);

// The lines a screen reader reads for the view's blocks (its lines as set
// with setPlainText), one for each. While their number differs from the
// view's, the shown lines are read as they are.
void setSpokenLines(QTextEdit* view, const QStringList& lines);

// Runs change, which sets the view's text (setPlainText) and places its
// caret, without what Qt tells assistive technology of it: the shown text
// inserted and removed, raw signs and all («b²», «√24»), which Orca speaks
// whole after a key with Ctrl, and the caret's move, which Orca reads as the
// line the caret lands on. The caller says what is news in words.
void changeQuietly(QTextEdit* view, const std::function<void()>& change);

// Qt's accessibility factory: the interface for a view given to
// exposeSpokenLines(), null for anything else.
QAccessibleInterface* spokenLinesFactory(const QString& className, QObject* object);

}  // namespace zelmora::accessibility
