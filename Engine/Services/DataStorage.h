#pragma once

#include "Engine/Core/Base/BaseObject.h"

namespace Pelma
{
/// The key-value store that follows the user from device to device. Not for secrets. Any thread.
/// An absent key reads as 0 or "", and so does every key while the store is unavailable.
class IDataStorage : public BaseObject
{
public:
    virtual int64 GetLongValue(const String& key) const = 0;
    virtual String GetStringValue(const String& key) const = 0;
    virtual void SetLongValue(const String& key, int64 value) = 0;
    virtual void SetStringValue(const String& key, const String& value) = 0;
    virtual void RemoveEntry(const String& key) = 0;
    /// Synchronises now, and not when the platform sees fit.
    virtual void Push() = 0;
};

class DataStorage
{
public:
    /// Never null. On the desktop the store is a file in the device folder.
    static RefPtr<IDataStorage> Create();
};
} // namespace Pelma
