#pragma once
// The pictures of the wardrobe's dialogs, drawn here: the four carcass types ("brimotype1" to
// "brimotype4"), and the small pictures of the door-type list ("imgnormal", "imglock").
#include <QPixmap>
#include <QString>

namespace wardrobe {

// The front of a carcass type: its uprights, top, bottom and plinth, the type's own side
// panels, crown or base, and its number. An unknown key gives an empty pixmap.
QPixmap CarcassTypePicture(const QString& key);

// A door (free type) or a padlock (locked type), 16 x 16.
QPixmap DoorTypeListPicture(const QString& key);

} // namespace wardrobe
