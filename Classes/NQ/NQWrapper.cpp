/*
 * Forwards static calls to the one NQApp, so that callers need not include its header. CreateNQApp
 * must come first: apart from it, DestroyNQApp and the absolute clock, the functions here use the
 * instance without a null check.
 */
#include "Classes/NQ/NQWrapper.h"

#include "Classes/NQ/NQApp.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/connection/SmartServerConnection.h"

using namespace Pelma;

void NQWrapper::CreateNQApp()
{
    if (!NQApp::Instance())
    {
        new NQApp();
    }
}

void NQWrapper::DestroyNQApp()
{
    if (NQApp* app = NQApp::Instance())
    {
        app->Release();
    }
}

void NQWrapper::InitConnection(const FilePath& publicKeyPath, ServerConnectionHandler* handler)
{
    // NQApp keeps the bare pointer, so the handler must live until it is replaced or the app is
    // gone.
    NQApp::Instance()->SetLoginHandler(handler);

    const std::optional<String> pem = FileSystem::ReadFile(publicKeyPath);
    // An unreadable file and a text that init rejects end alike, in a warning, and the app stays
    // in place.
    if (!pem || !NQApp::Instance()->init(*pem))
    {
        Logger::Warning("[NQWrapper::InitConnection] No login server key in %s; logging on will fail", publicKeyPath);
    }
}

void NQWrapper::DoLoopTasks(float frameTime)
{
    NQApp::Instance()->doLoop(frameTime);
}

bool NQWrapper::Login(const std::string& server, const LoginInfo& info)
{
    return NQApp::Instance()->logOnIn(server, info.username, info.password);
}

void NQWrapper::Logout()
{
    NQApp::Instance()->logOff();
}

std::uint64_t NQWrapper::GetLastReceivedTime()
{
    return NQApp::Instance()->GetServerConnection().lastReceivedTime();
}

float NQWrapper::GetServerConnectionLatency()
{
    return NQApp::Instance()->GetServerConnection().latency();
}

double NQWrapper::GetGlobalAbsoluteTimeS()
{
    // Dividing by 1000.0 keeps the fraction: 1500 ms gives 1.5 s.
    return static_cast<double>(SystemTimer::AbsoluteMS()) / 1000.0;
}
