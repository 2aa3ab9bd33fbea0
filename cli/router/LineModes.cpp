#include "cli/router/LineModes.h"

#include "cli/engine/Command.h"
#include "cli/sets/LineHandlers.h"

namespace CommandSet {
namespace {

constexpr char kAccessClass[] = "Filter connections based on an IP access list";
constexpr char kDatabits[] = "Set number of data bits per character";
constexpr char kFlowcontrol[] = "Set the flow control";
constexpr char kHistory[] = "Enable and control the command history function";
constexpr char kHistorySize[] = "Set history buffer size";
constexpr char kLogin[] = "Enable password checking";
constexpr char kLoginLocal[] = "Local password checking";
constexpr char kMotdBanner[] = "Enable the display of the MOTD banner";
constexpr char kParity[] = "Set terminal parity";
constexpr char kPassword[] = "Set a password";
constexpr char kSessionLimit[] = "Set maximum number of sessions";
constexpr char kSpeed[] = "Set the transmit and receive speeds";
constexpr char kStopbits[] = "Set async line stop bits";

void addInOut(CCommand* list, const Handler& handler)
{
    list->addCommand("in", "Filter incoming connections")->setEnterHandler(handler);
    list->addCommand("out", "Filter outgoing connections")->setEnterHandler(handler);
}

// "access-class" with its lists, positive or under "no"; the console also takes the expanded numbers.
void addAccessClass(CCommand* parent, bool expanded, const Handler& numbered, const Handler& named)
{
    CCommand* accessClass = parent->addCommand("access-class", kAccessClass);
    addInOut(accessClass->addCommand("<1-199>", "IP access list"), numbered);
    if (expanded)
        addInOut(accessClass->addCommand("<1300-2699>", "IP expanded access list"), numbered);
    addInOut(accessClass->addCommand("WORD", "Access-list name"), named);
}

void addLogin(CCommand* parent, const Handler& handler)
{
    CCommand* login = parent->addCommand("login", kLogin);
    login->setEnterHandler(handler);
    login->addCommand("local", kLoginLocal)->setEnterHandler(handler);
}

// The settings both trees give in the same words: data bits, history size, parity, password, session limit,
// speed, stop bits, motd-banner and exit.
struct CLineHandlers
{
    Handler exit;
    Handler databits;
    Handler historySize;
    Handler motdBanner;
    Handler parity;
    Handler password;
    Handler password7;
    Handler sessionLimit;
    Handler speed;
    Handler stopbits;
};

void addCommonCommands(CCommand* mode, const CLineHandlers& handlers)
{
    CCommand* databits = mode->addCommand("databits", kDatabits);
    databits->addCommand("5", "Number of data bits")->setEnterHandler(handlers.databits);
    for (const char* bits : { "6", "7", "8" })
        databits->addCommand(bits, "")->setEnterHandler(handlers.databits);
    mode->addCommand("exit", "Exit from line configuration mode")->setEnterHandler(handlers.exit);
    mode->addCommand("history", kHistory)
        ->addCommand("size", kHistorySize)
        ->addCommand("<0-256>", "Size of history buffer")
        ->setEnterHandler(handlers.historySize);
    mode->addCommand("motd-banner", kMotdBanner)->setEnterHandler(handlers.motdBanner);
    CCommand* parity = mode->addCommand("parity", kParity);
    parity->addCommand("even", "Even parity")->setEnterHandler(handlers.parity);
    parity->addCommand("mark", "Mark parity")->setEnterHandler(handlers.parity);
    parity->addCommand("none", "No parity")->setEnterHandler(handlers.parity);
    parity->addCommand("odd", "Odd parity")->setEnterHandler(handlers.parity);
    parity->addCommand("space", "Space parity")->setEnterHandler(handlers.parity);
    CCommand* password = mode->addCommand("password", kPassword);
    password->addCommand("7", "Specifies a HIDDEN password will follow")
        ->addCommand("WORD", "The HIDDEN line password string")
        ->setEnterHandler(handlers.password7);
    password->addCommand("LINE", "The UNENCRYPTED (cleartext) line password")->setEnterHandler(handlers.password);
    mode->addCommand("session-limit", kSessionLimit)
        ->addCommand("<0-4294967295>", "Maximum number of sessions")
        ->setEnterHandler(handlers.sessionLimit);
    mode->addCommand("speed", kSpeed)
        ->addCommand("<0-4294967295>", "Transmit and receive speeds")
        ->setEnterHandler(handlers.speed);
    CCommand* stopbits = mode->addCommand("stopbits", kStopbits);
    stopbits->addCommand("1", "One stop bit")->setEnterHandler(handlers.stopbits);
    stopbits->addCommand("1.5", "One and one-half stop bits")->setEnterHandler(handlers.stopbits);
    stopbits->addCommand("2", "Two stop bits")->setEnterHandler(handlers.stopbits);
}

} // namespace

void addRouterLineConCommands(CCommand* mode)
{
    addCommonCommands(mode,
        { &lineConExitCallBack, &lineConDatabitsCallBack, &lineConHistorySizeCallBack, &lineConMotdBannerCallBack,
            &lineConParityCallBack, &lineConPasswordCallBack, &lineConPassword7CallBack,
            &lineConSessionLimitCallBack, &lineConSpeedCallBack, &lineConStopbitsCallBack });
    addAccessClass(mode, true, &lineConAccessClassCallBack, &lineConAccessClassNameCallBack);
    CCommand* flowcontrol = mode->addCommand("flowcontrol", kFlowcontrol);
    flowcontrol->addCommand("NONE", "Set no flow control")->setEnterHandler(&lineConFlowcontrolCallBack);
    flowcontrol->addCommand("hardware", "Set hardware flow control")->setEnterHandler(&lineConFlowcontrolCallBack);
    flowcontrol->addCommand("software", "Set software flow control")->setEnterHandler(&lineConFlowcontrolCallBack);
    addLogin(mode, &lineConLoginLocalCallBack);

    CCommand* defaults = mode->addCommand("default", "Set a command to its defaults");
    defaults->addCommand("databits", kDatabits)->setEnterHandler(&defaultDatabitsCallBack);
    defaults->addCommand("flowcontrol", kFlowcontrol)->setEnterHandler(&defaultFlowcontrolCallBack);
    defaults->addCommand("history", kHistory)
        ->addCommand("size", kHistorySize)
        ->setEnterHandler(&defaultHistorySizeCallBack);
    defaults->addCommand("parity", kParity)->setEnterHandler(&defaultParityCallBack);
    defaults->addCommand("speed", kSpeed)->setEnterHandler(&defaultSpeedCallBack);
    defaults->addCommand("stopbits", kStopbits)->setEnterHandler(&defaultStopbitsCallBack);

    CCommand* no = mode->addCommand("no", "Negate a command or set its defaults");
    addAccessClass(no, true, &lineConAccessClassCallBack, &lineConAccessClassNameCallBack);
    no->addCommand("databits", kDatabits)->setEnterHandler(&defaultDatabitsCallBack);
    no->addCommand("flowcontrol", kFlowcontrol)->setEnterHandler(&defaultFlowcontrolCallBack);
    no->addCommand("history", kHistory)->addCommand("size", kHistorySize)->setEnterHandler(&defaultHistorySizeCallBack);
    addLogin(no, &lineConLoginLocalCallBack);
    no->addCommand("motd-banner", kMotdBanner)->setEnterHandler(&lineConMotdBannerCallBack);
    no->addCommand("parity", kParity)->setEnterHandler(&defaultParityCallBack);
    no->addCommand("password", kPassword)->setEnterHandler(&lineConPasswordCallBack);
    no->addCommand("session-limit", kSessionLimit)->setEnterHandler(&lineConSessionLimitCallBack);
    no->addCommand("speed", kSpeed)->setEnterHandler(&defaultSpeedCallBack);
    no->addCommand("stopbits", kStopbits)->setEnterHandler(&defaultStopbitsCallBack);
}

void addRouterLineVtyCommands(CCommand* mode)
{
    addCommonCommands(mode,
        { &lineVtyExitCallBack, &lineVtyDatabitsCallBack, &lineVtyHistorySizeCallBack, &lineVtyMotdBannerCallBack,
            &lineVtyParityCallBack, &lineVtyPasswordCallBack, &lineVtyPassword7CallBack,
            &lineVtySessionLimitCallBack, &lineVtySpeedCallBack, &lineVtyStopbitsCallBack });
    (*mode)["history"].setEnterHandler(&historyCallBack);
    addAccessClass(mode, false, &lineVtyAccessClassCallBack, &lineVtyAccessClassNameCallBack);
    CCommand* flowcontrol = mode->addCommand("flowcontrol", kFlowcontrol);
    flowcontrol->addCommand("NONE", "Set no flow control")->setEnterHandler(&lineVtyFlowcontrolCallBack);
    flowcontrol->addCommand("software", "Set software flow control")->setEnterHandler(&lineVtyFlowcontrolCallBack);
    addLogin(mode, &lineVtyLoginLocalCallBack);

    CCommand* no = mode->addCommand("no", "Negate a command or set its defaults");
    addAccessClass(no, false, &lineVtyAccessClassCallBack, &lineVtyAccessClassNameCallBack);
    no->addCommand("databits", kDatabits)->setEnterHandler(&noDatabitsCallBack);
    CCommand* noFlowcontrol = no->addCommand("flowcontrol", kFlowcontrol);
    noFlowcontrol->setEnterHandler(&noFlowcontrolCallBack);
    noFlowcontrol->addCommand("NONE", "Set no flow control")->setEnterHandler(&noFlowcontrolCallBack);
    noFlowcontrol->addCommand("software", "Set software flow control")->setEnterHandler(&noFlowcontrolCallBack);
    CCommand* noHistory = no->addCommand("history", kHistory);
    noHistory->setEnterHandler(&historyCallBack);
    noHistory->addCommand("size", kHistorySize)->setEnterHandler(&lineVtyHistorySizeCallBack);
    addLogin(no, &lineVtyLoginLocalCallBack);
    no->addCommand("motd-banner", kMotdBanner)->setEnterHandler(&lineVtyMotdBannerCallBack);
    no->addCommand("parity", kParity)->setEnterHandler(&noParityCallBack);
    no->addCommand("password", kPassword)->setEnterHandler(&lineVtyPasswordCallBack);
    no->addCommand("session-limit", kSessionLimit)->setEnterHandler(&lineVtySessionLimitCallBack);
    no->addCommand("speed", kSpeed)->setEnterHandler(&noSpeedCallBack);
    no->addCommand("stopbits", kStopbits)->setEnterHandler(&noStopbitsCallBack);
}

} // namespace CommandSet
