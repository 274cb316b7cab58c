#pragma once

#include <vector>

namespace Pelma
{
class UIControl;
} // namespace Pelma

/// In Arabic a dialog reads from the right: the rows that hold its title and its buttons swap their children's sides,
/// so that the title's icon stands on its right and the buttons change places, and the title keeps to the right.
/// In any other locale it leaves the dialog alone. Mirroring twice undoes it.
void MirrorDialogForArabic(Pelma::UIControl* title, const std::vector<Pelma::UIControl*>& buttons);
