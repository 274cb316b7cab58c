#pragma once

struct ServerStatistics;

/// Gets the answers to `AccountSingleton::RequestServerStats`.
class ServerStatsListener
{
public:
    virtual void OnServerStatsReceived(const ServerStatistics& statistics) = 0;

protected:
    ~ServerStatsListener() = default;
};
