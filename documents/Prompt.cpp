/*
 * Chooses who answers a document's question or message: the frame if one is set, else the prompt
 * given to setPrompt, else a headless one that only logs.
 */
#include "documents/Prompt.h"

#include <QtCore/QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPrompt, "cx.documents.prompt", QtWarningMsg)

class CHeadlessPrompt : public CPrompt
{
public:
    int question(const QString& caption, const QString& text, const QStringList&, int, int escapeButton) override
    {
        // The category logs from warning level up by default, so this line appears only when
        // logging rules enable info.
        qCInfo(lcPrompt).noquote() << caption << "--" << text << "(no one to answer)";
        return escapeButton;
    }
    void warning(const QString& caption, const QString& text) override
    {
        qCWarning(lcPrompt).noquote() << caption << "--" << text;
    }
    void critical(const QString& caption, const QString& text) override
    {
        qCCritical(lcPrompt).noquote() << caption << "--" << text;
    }
};

CHeadlessPrompt g_headless;
CPrompt* g_prompt = nullptr;
CPrompt* g_frame = nullptr;

} // namespace

CPrompt* prompt()
{
    // A frame must forward to installedPrompt(); calling prompt() would return the frame itself
    // and recurse without end.
    return g_frame ? g_frame : installedPrompt();
}

CPrompt* installedPrompt()
{
    return g_prompt ? g_prompt : &g_headless;
}

void setPromptFrame(CPrompt* frame)
{
    g_frame = frame;
}

void setPrompt(CPrompt* prompt)
{
    g_prompt = prompt;
}
