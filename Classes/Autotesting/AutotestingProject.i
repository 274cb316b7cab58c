// The Lua module "AutotestingProject": bindings generated at build time, with nothing of the game's own.
%module AutotestingProject

%{
#include "Classes/Autotesting/AutotestingProject.h"
%}

%include <stdint.i>

// The value that crosses to and from the scripts; its operators stay in C++.
namespace Pelma
{
struct Vector3
{
    Vector3();
    Vector3(float x, float y, float z);
    float x;
    float y;
    float z;
};
}

// The scripts see only the operations they are given.
class Battle;
%ignore AutotestingProject::LoadWrappedLuaObjects;
%ignore AutotestingProject::GetBattle;
// A script that releases the project must not leave its collector to delete it again.
%delobject AutotestingProject::Release;

// Its two bases are left out of the module, and the singleton's two operations are the class's own.
%warnfilter(401) AutotestingProject;
%extend AutotestingProject
{
    static AutotestingProject* Instance() { return AutotestingProject::Instance(); }
    void Release() { $self->Release(); }
}
%include "Classes/Autotesting/AutotestingProject.h"
