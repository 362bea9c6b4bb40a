#pragma once

#include <QCoreApplication>

#include "fwupdate/firmwareupdaterecord.h"
#include "uikit/tableparameter.h"
#include "uikit/tableparameterbool.h"

// The columns of FirmwareUpdateRecordsModel. Texts are translated in the
// model's context.

// Sel: the record's mark; read-only without a file. Status 2 rows are on the
// disabled background, status 0 on the good one.
class FirmwareUpdateRecordsModelParamSelected : public TableParameterBool<FirmwareUpdateRecord *>
{
public:
    QString name() const override;
    bool value(FirmwareUpdateRecord *record) const override;
    bool setValue(FirmwareUpdateRecord *record, bool value) override;
    bool isReadOnly(FirmwareUpdateRecord *record) const override;
    bool keepsBackground(FirmwareUpdateRecord *) const override { return true; }
    QVariant displayData(FirmwareUpdateRecord *record, int role) const override;
    bool changesRow() const override { return true; }

    static QVariant statusBackground(const FirmwareUpdateRecord *record);
    // Black or white, whichever stays readable on the status background.
    static QVariant statusForeground(const FirmwareUpdateRecord *record);
};

// The base of the display columns: read-only, normal background.
class FirmwareUpdateRecordsModelParam : public TableParameter<FirmwareUpdateRecord *>
{
public:
    bool isReadOnly(FirmwareUpdateRecord *) const override { return true; }
    bool keepsBackground(FirmwareUpdateRecord *) const override { return true; }
    QVariant displayData(FirmwareUpdateRecord *record, int role) const override;

protected:
    virtual QString text(const FirmwareUpdateRecord *record) const = 0;
};

class FirmwareUpdateRecordsModelParamUpdateStatus : public FirmwareUpdateRecordsModelParam
{
public:
    QString name() const override;
    int width() const override { return 190; }
    QVariant displayData(FirmwareUpdateRecord *record, int role) const override;

    static QString statusText(int status);

protected:
    QString text(const FirmwareUpdateRecord *record) const override;
};

class FirmwareUpdateRecordsModelParamModule : public FirmwareUpdateRecordsModelParam
{
public:
    QString name() const override;
    // "Type (IP: address)" of a module fits without eliding.
    int width() const override { return 260; }

protected:
    QString text(const FirmwareUpdateRecord *record) const override;
};

class FirmwareUpdateRecordsModelParamCurVersion : public FirmwareUpdateRecordsModelParam
{
public:
    QString name() const override;
    int width() const override { return 140; }

protected:
    QString text(const FirmwareUpdateRecord *record) const override;
};

class FirmwareUpdateRecordsModelParamAvVersion : public FirmwareUpdateRecordsModelParam
{
public:
    QString name() const override;

protected:
    QString text(const FirmwareUpdateRecord *record) const override;
};
