#pragma once

#include "engine/devices/TerminalLine.h"

namespace CommandSet {

// Gives devices the command-line engine's lines: the console line and the virtual lines.
class CLineFactory : public CTerminalLineFactory
{
public:
    CTerminalLine* createConsoleLine(Device::CTerminalLineDevice* device) override;
    CTerminalLine* createVirtualLine(Device::CTerminalLineDevice* device, int number) override;
};

// Installs the factory for its lifetime and puts the previous one back afterwards.
class CScopedLineFactory
{
public:
    CScopedLineFactory();
    ~CScopedLineFactory();
    CScopedLineFactory(const CScopedLineFactory&) = delete;
    CScopedLineFactory& operator=(const CScopedLineFactory&) = delete;

private:
    CLineFactory m_factory;
    CTerminalLineFactory* m_previous;
};

} // namespace CommandSet
