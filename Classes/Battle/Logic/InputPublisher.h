#pragma once

class InputController;

/// A widget that turns the player's touches into the battle's commands through the input controller. The battle
/// screen hands the controller to the HUD, which passes it on to the widgets it owns.
class InputPublisher
{
public:
    /// Stores the controller; none stops the widget's commands.
    virtual void SetInputController(InputController* controller) { inputController = controller; }

protected:
    ~InputPublisher() = default;

    InputController* inputController = nullptr;
};
