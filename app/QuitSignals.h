#pragma once
// SIGTERM, SIGHUP and SIGINT ask the game to quit the way its Quit button does: the frame in
// progress ends, the store is flushed and the log says why. Without this a terminal closing
// or a system shutdown would kill the game between two writes.
namespace cabbie {

class QuitSignals {
public:
    // Catches the three signals until the object goes; the handlers before it come back then.
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal caught since, or 0.
    static int received();
    // "SIGTERM" and so on.
    static const char* Name(int signal);
};

}  // namespace cabbie
