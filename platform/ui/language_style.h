#pragma once
// What the application's style draws otherwise for the script of the user's language.
//
// Principles of operation: the desktop's style draws every control; a proxy over it changes
// only what would break the words of a right-to-left language. A mnemonic is underlined where
// its script draws letters apart, as Latin, Greek and Cyrillic do; a right-to-left script joins
// its letters, and an underline drawn under one of them splits the word there, each piece shaped
// alone: so in a right-to-left language the letter is not underlined, as right-to-left desktops
// show it, and Alt with the letter still reaches the item (the texts keep their ampersands).
// Languages whose scripts join or stack letters left to right (Devanagari, Thai) and those
// without such letters on the keyboard (Chinese, Japanese, Korean) write a Latin letter in
// parentheses after the word in their catalogues instead: "ファイル(&F)". A dialog's buttons carry
// no icons in a right-to-left language: the style lays an icon and a word out for left to right,
// and mirrored, the word touched the button's left border.

namespace platform::ui {

// Makes the application's style so; once the application object exists.
void UseStyleForTheLanguage();

} // namespace platform::ui
