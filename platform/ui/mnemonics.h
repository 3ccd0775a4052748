#pragma once
// How a menu item's or button's mnemonic letter is marked.
//
// Principles of operation: a mnemonic is underlined where its script draws letters apart, as
// Latin, Greek and Cyrillic do. A right-to-left script joins its letters, and an underline drawn
// under one of them splits the word there, each piece shaped alone; so in a right-to-left
// language the letter is not underlined, as right-to-left desktops show it, and Alt with the
// letter still reaches the item. The texts keep their ampersands in every language. Languages
// whose scripts join or stack letters left to right (Devanagari, Thai) and those without such
// letters on the keyboard (Chinese, Japanese, Korean) put a Latin letter in parentheses after
// the word in their catalogues instead: "ファイル(&F)".

namespace platform::ui {

// Makes the application's style mark mnemonics so; once the application object exists.
void UseMnemonicsThatKeepWordsWhole();

} // namespace platform::ui
