#pragma once

namespace vexo {

// The first font asked for makes fontconfig read its configuration and the description of every
// installed font. preloadFonts() has a worker thread do it from the program's start, without the reading
// fontconfig adds for the descriptions of configuration files, alongside the application object and the
// window being built; it may run before the application object exists. waitForFonts() returns once it is
// done, and is where the window starts measuring its captions: asked for while the worker is still at it,
// fontconfig would do it all a second time instead of waiting.
void preloadFonts();
// Once the application object exists: the toolkit's own list of the installed fonts, which it makes from
// fontconfig's when the first font is asked for, is made on the worker too, after the reading above.
void preloadFontList();
void waitForFonts();

} // namespace vexo
