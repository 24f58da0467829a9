#pragma once

// What the program asks of Qt through the environment, set before Qt starts and only where the
// user has not said otherwise:
// - On X11, pictures go to the server through the socket, not shared memory. Qt's shared-memory
//   backing store waits for the server before each paint that overlaps the last one flushed, as
//   the shot's does at every tick; over the socket each tick costs one wakeup.
// - No input method: the toy takes keys, never text, so there is nothing to compose, and the
//   plug-in that would compose accents need not be loaded. One the user names stays.
// - No session manager: the program saves nothing, so a session has nothing to restore.
// - Where there is provably no session bus (no address, no bus socket in the runtime folder, and
//   no dbus-launch that could find or start one), Qt's accessibility bridge is told so, rather
//   than trying to start one. Where a bus may exist, Qt looks for screen readers as usual.
void PrepareQtEnvironment();
