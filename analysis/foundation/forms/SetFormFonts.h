#pragma once
// The font setter of the analysis plug-in's forms.
#include <QString>

class QWidget;

namespace analysis {

// How SetFormFonts treats bold.
enum BoldMode : unsigned char {
    kBoldOff = 0,
    kBoldOn = 1,
    kBoldKeep = 2, // any other value leaves bold as designed
};

// Sets the font name, then the size (points), then bold (boldMode 0 off, 1 on, anything else
// unchanged) of `target`. When `target` is a form (a window), every control on it, at any depth,
// gets the same three steps; a single control is set alone. Each control keeps the rest of its
// own font (bold left as designed). Nothing is reported; a null target is ignored.
void SetFormFonts(QWidget* target, const QString& name, double size, unsigned char boldMode);

} // namespace analysis
