#pragma once

class HLConfig;

// Holds the document an item belongs to.
class HLConfigRef
{
public:
    explicit HLConfigRef(HLConfig *config)
        : m_config(config)
    {
    }
    HLConfig *config() const { return m_config; }

private:
    HLConfig *m_config;
};
