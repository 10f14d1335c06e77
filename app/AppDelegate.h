#pragma once

namespace qm {

// The application object: what the host calls at launch and when the app leaves for
// the background or comes back.
class AppDelegate {
  public:
    // Seeds the store, initialises the plug-ins and the bridge, fixes the design space
    // and device class, starts the music and runs the splash. The host has opened the
    // store and installed its plug-in kit and audio backend before.
    static bool applicationDidFinishLaunching();
    // Stops the frame loop (no audio change) and syncs the store to disk.
    static void applicationDidEnterBackground();
    static void applicationWillEnterForeground();
};

}  // namespace qm
