// SPDX-License-Identifier: MIT
#include "platform/bus/AutomationServer.h"

#include "platform/bus/ServerPublisher.h"

namespace bus {

// Forwards the public server interface to a ServerPublisher, which keeps the Qt side out of the
// header. The names are derived while the publisher is built, so an invalid service name raises
// from the constructor, before anything is connected. The setters store into the publisher's
// fields, each replacing the value set before.
AutomationServer::AutomationServer(std::string serviceName, ObjectFactory factory, std::string busAddress)
    : publisher_(std::make_unique<ServerPublisher>(busNamesOf(serviceName), std::move(factory),
                                                   QString::fromStdString(busAddress))) {}

// Defined here because the unique_ptr needs the complete ServerPublisher to delete it, and the
// header only declares that class.
AutomationServer::~AutomationServer() = default;

bool AutomationServer::start(std::string& error) {
  return publisher_->start(error);
}

bool AutomationServer::publish(std::string& error) {
  return publisher_->publish(error);
}

NameClaim AutomationServer::claimName(bool waitInLine, std::string& error) {
  return publisher_->claimName(waitInLine, error);
}

bool AutomationServer::ownsName() const {
  return publisher_->ownsName();
}

void AutomationServer::setNameWon(std::function<void()> callback) {
  publisher_->nameWon = std::move(callback);
}

void AutomationServer::setTakeBack(std::function<bool()> takeBack) {
  // This replaces the whole callback; an empty function leaves no earlier one in place.
  publisher_->takeBack = std::move(takeBack);
}

void AutomationServer::releaseName() {
  publisher_->releaseName();
}

bool AutomationServer::takeNameBack() {
  return publisher_->takeNameBack();
}

int AutomationServer::instanceCount() const {
  return publisher_->instanceCount();
}

void AutomationServer::setInstanceCountChanged(std::function<void(int)> callback) {
  publisher_->instanceCountChanged = std::move(callback);
}

void AutomationServer::setBusyMessage(std::string message) {
  publisher_->busyMessage = std::move(message);
}

void AutomationServer::setConnectionLost(std::function<void()> callback) {
  publisher_->connectionLost = std::move(callback);
}

}  // namespace bus
