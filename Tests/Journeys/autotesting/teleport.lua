-- Puts the player's vehicle somewhere else, turns the camera and reads the memory in use: the game's hooks for test
-- scripts, one after the other. Each step is logged for the journey that runs it.
local project = AutotestingProject.AutotestingProject.Instance()

-- In the scene's axes, z up: high over the field, so that the vehicle must come down onto the ground.
local TARGET = AutotestingProject.Vector3(30, -40, 400)
local CAMERA_YAW, CAMERA_PITCH = 90, 10

-- Looks ten times a second of game time. Loading goes at the pace of the machine, not of the game's clock, so the
-- journey that runs the script is the one to give up.
local function wait_for(condition)
    while not condition() do
        autotesting.wait(0.1)
    end
end

local function describe(point)
    return string.format("%.2f %.2f %.2f", point.x, point.y, point.z)
end

wait_for(function()
    local at = project:GetPlayerVehiclePosition()
    return at.x ~= 0 or at.y ~= 0 or at.z ~= 0
end)
autotesting.log("vehicle at " .. describe(project:GetPlayerVehiclePosition()))

-- The ground may still be loading: the request goes again each second until the vehicle is there.
local asked = 0
wait_for(function()
    local at = project:GetPlayerVehiclePosition()
    if math.abs(at.x - TARGET.x) < 0.5 and math.abs(at.y - TARGET.y) < 0.5 then
        return true
    end
    if asked % 10 == 0 then
        project:TeleportPlayerVehicle(TARGET)
    end
    asked = asked + 1
end)
local placed = project:GetPlayerVehiclePosition()
assert(placed.z < TARGET.z - 1, "the vehicle floats at " .. describe(placed))
autotesting.log("teleported to " .. describe(placed))

-- The camera settles behind the vehicle that has moved; the turn holds for a while, so that it comes last.
for _ = 1, 10 do
    project:SetCameraDirection(CAMERA_YAW, CAMERA_PITCH)
    autotesting.wait(0.5)
end
autotesting.log(string.format("camera turned to %d %d", CAMERA_YAW, CAMERA_PITCH))

local memory, textures = project:GetMemoryUsage(), project:GetTextureMemoryUsage()
assert(memory > 0 and textures > 0, "no memory in use")
autotesting.log(string.format("memory %d bytes, textures %.3f MB", memory, textures))
