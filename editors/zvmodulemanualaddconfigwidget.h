#pragma once

#include <QWidget>

#include <memory>

class HLNumberEdit;

namespace XwMeas {
class DeviceInfo;
class DeviceRef;
}

// The parameters of one way of reaching a module (a page of the manual-add
// widget): whether they are complete, the reference they make, and their
// last accepted values in the user-interface state under the class's name.
class ZvModuleManualAddConfigWidget : public QWidget
{
    Q_OBJECT
public:
    // A check that could block for many minutes helps nobody: the module
    // answers within a second or two, or not at all.
    static constexpr int MinTimeoutMs = 100;
    static constexpr int MaxTimeoutMs = 60000;

    explicit ZvModuleManualAddConfigWidget(QWidget *parent = nullptr);

    virtual bool isOk() const = 0;
    // A new reference with `info`, or null while the parameters are not ok.
    virtual std::unique_ptr<XwMeas::DeviceRef> createRef(const XwMeas::DeviceInfo &info) const = 0;
    // Takes the reference's parameters; false when it is of another kind.
    virtual bool setFromRef(const XwMeas::DeviceRef &ref) = 0;
    virtual void saveState() const = 0;

Q_SIGNALS:
    void okStateChanged(bool ok);

protected:
    // The "Connection timeout" field both pages have; a time-out out of
    // range stays as typed, red, and keeps the page from being ok.
    static HLNumberEdit *createTimeoutBox(QWidget *parent);
};
