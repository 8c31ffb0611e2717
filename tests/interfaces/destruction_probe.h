#pragma once
// Lets a test see that deleting through an interface pointer runs the implementation's destructor.

class DestructionProbe {
  public:
    explicit DestructionProbe(bool& destroyed) : destroyed_(destroyed) {}
    DestructionProbe(const DestructionProbe&) = delete;
    DestructionProbe& operator=(const DestructionProbe&) = delete;
    ~DestructionProbe() { destroyed_ = true; }

  private:
    bool& destroyed_;
};
