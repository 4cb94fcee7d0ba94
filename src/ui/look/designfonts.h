#pragma once

#include <QFont>

// The faces the design names, with installed faces of the same kind after
// them: Qt takes the first family that has a glyph for each character, so a
// machine without the named face still gets a Song or Kai face instead of
// whatever the default happens to be. Faces the machine lacks are left out
// of the font (unless it lacks them all), so start-up spends no time on
// system-wide searches for them. Where a sans face is missing, a face of
// the platform's stands in, and every sans caption takes its CJK characters
// from the one face the platform's fallback draws them with. Sizes are set in
// pixels (points at 96 dpi) so the text keeps its place in the twips-based
// layout whatever the display's logical dpi.
namespace zelmora::fonts {

QFont song(double points);     // "宋体": Song/Ming serif
QFont rounded(double points);  // "幼圆": rounded sans, or the platform's CJK sans face
QFont kai(double points);      // "楷体_GB2312": brush-style Kai
QFont tahoma(double points);   // "Tahoma", or the windows' own face at this size
// The windows' own font, used by the text boxes and the labels without a
// face of their own: the platform's default UI face, with the system's CJK
// fallback, at 9 pt, the size the design's captions are measured for (one
// CJK character is 12 px, 180 twips, wide). Typed numbers read clearly in
// it, where the thin Latin digits of a Song face at that size look grey.
QFont windowDefault();

}  // namespace zelmora::fonts
