#pragma once

namespace orvik {

// Qt's own dialogs and buttons (file dialogs, standard buttons, context menus) speak the
// program's language: Qt's translation for Chinese while the program shows Chinese.
void FollowLanguageInQtDialogs(int languageIndex);

} // namespace orvik
