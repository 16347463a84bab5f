#pragma once

namespace orvik {

// A new TX frequency starts as the RX frequency, as in the grid, but only right after the
// user entered this channel's RX frequency: stepping through the boxes of a receive-only
// channel must not give it a transmit frequency.
class TxPrefill {
  public:
    // The user stored an RX frequency for `channel` (a position of the shown group).
    void RxEntered(int channel) { channel_ = channel; }
    // Anything else got the focus, or another channel is shown.
    void Forget() { channel_ = 0; }
    // The TX box of `channel` got the focus: whether it takes the RX text. Asked once.
    bool TakeOnTxFocus(int channel, bool txEmpty) {
        const bool take = txEmpty && channel != 0 && channel == channel_;
        channel_ = 0;
        return take;
    }

  private:
    int channel_ = 0;
};

} // namespace orvik
