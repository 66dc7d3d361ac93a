#pragma once

#include <memory>

#include "TestService.h"
#include "net/ServiceConfig.h"

// The longest a test waits for the answer of one request: the request's own time-out,
// after which the client fails it, and a little more. A busy machine may take seconds
// where an idle one takes milliseconds; the wait ends as soon as the answer is there.
inline int answerWaitMs()
{
    return qMax(ServiceConfig::requestTimeoutMs(), 0) + 5000;
}

// A test service on a free port of 127.0.0.1 with the clients pointed at it for as long
// as the fixture lives.
//
//   ServiceFixture svc;            // started, ServiceConfig points at it
//   svc->setFault("login", TestService::Fault::NotJson);
//   ... svc->lastRequest().json() ...
class ServiceFixture
{
public:
    // port 0: a free port.
    explicit ServiceFixture(ServiceData data = ServiceData::demo(), quint16 port = 0)
        : m_service(std::make_unique<TestService>(std::move(data)))
    {
        if (m_service->start(port)) {
            ServiceConfig::setApiBaseUrl(m_service->apiBaseUrl());
            ServiceConfig::setAdvertBaseUrl(m_service->advertBaseUrl());
        }
    }
    ~ServiceFixture() { ServiceConfig::reset(); }

    bool started() const { return m_service->port() != 0; }
    TestService *operator->() const { return m_service.get(); }
    TestService &operator*() const { return *m_service; }
    TestService *get() const { return m_service.get(); }

private:
    std::unique_ptr<TestService> m_service;
};
