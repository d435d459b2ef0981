// The console of whoever started a program built for the Windows subsystem: such a program gets
// no console of its own (none flashes up when it is started from Explorer), so one started from
// a console takes that one, to write its messages there and to hear its Ctrl+C and its close.
#pragma once

namespace ddz::windows_start {

// Attaches to the parent's console when there is one, and points standard output and error at
// it where they lead nowhere; output already redirected to a file or a pipe stays there. Call
// first in main, before anything is written.
void UseParentConsole();

}  // namespace ddz::windows_start
