#pragma once

#include <string>

namespace qe {

// The OneSignal plug-in's callbacks. The game registers no OneSignal listener (the
// plug-in has no operation for it); the interface exists so that the object that receives
// the other plug-ins' callbacks can carry these too.
class OneSignalListener {
  public:
    virtual ~OneSignalListener() = default;
    virtual void onNotification(bool isActive, const std::string& message,
                                const std::string& additionalData) = 0;
    virtual void onSendTag(bool success, const std::string& key, const std::string& message) = 0;
    virtual void onGetTags(const std::string& tagsJson) = 0;
    virtual void onIdsAvailable(const std::string& userId, const std::string& pushToken) = 0;
    virtual void onPostNotification(bool success, const std::string& message) = 0;
};

// Push registration. The game calls each once at launch, in the order declared here, and
// uses no result. Game thread only.
class OneSignal {
  public:
    virtual ~OneSignal() = default;
    virtual void init() = 0;
    virtual void setSubscription(bool subscribed) = 0;
    // Asks for the device's ids (they would go to onIdsAvailable).
    virtual void idsAvailable() = 0;
    virtual void enableInAppAlertNotification(bool enabled) = 0;
    virtual void promptLocation() = 0;
};

}  // namespace qe
