/*
 * Fills the Function Setup window's captions and the entry lists of its settings. Each text is a
 * TextTable of an empty first text, English and Chinese. Texts that read alike in both languages
 * go through a helper that repeats one string. Lists that begin with Off copy the Off text already
 * loaded.
 */
#include "editors/opt_features_texts.h"

namespace orvik {
namespace {

// A text both languages write alike.
TextTable same(const char* text) {
    // The English and Chinese slots take the same string, such as "1:4" or "PTT ID Type".
    return {"", text, text};
}

} // namespace

void LoadOptFeaturesTexts(OptFeaturesTexts& t) {
    t.Caption = {"", "Function Setup", "功能设定"};
    t.TimeOutTimer = {"", "Time Out Timer(TOT)[s]", "超时定时器(TOT)[秒]"};
    t.TotWarningTime = {"", "TOT Warnig Time[s]", "超时定时器预警[秒]"};
    t.SquelchLevel = {"", "Squelch Level", "静噪等级"};
    t.VoicePrompt = {"", "Voice Prompt", "提示音"};
    t.TailEliminationType = {"", "Tail Elimination Type", "CTCSS尾音消除方式"};
    t.SquelchTailNoSignalling = {"", "Eliminate Squelch Tail When No CTCSS/DCS Signaling",
                                 "无信令时尾音消除"};
    t.BatterySave = {"", "Battery Save", "省电"};

    // These are the captions of the VOX settings group.
    t.VoxFrame = {"", "VOX Setting", "声控设置"};
    t.VoxFunction = {"", "VOX Function", "声控功能"};
    t.VoxLevel = {"", "VOX Level", "声控等级"};
    t.VoxDelayTime = {"", "VOX Delay Time[s]", "声控延时[秒]"};
    t.CancelOperation = {"", "Cancel Operation", "取消操作"};
    t.VoxProceedTone = {"", "VOX Proceed Tone", "声控可进行音调"};

    t.MicSensitivity = {"", "Mic Sensitivity", "麦克风灵敏度"};
    t.MicNoiseReduction = {"", "Mic Noise Reduction", "麦克风降噪"};
    t.Beep = {"", "Beep", "哗音"};
    t.ScramblerActivation = {"", "Scrambler Activation", "扰频器激活"};
    t.ScramblerBackup = {"", "Scrambler Backup", "扰频器备份"};
    t.PttIdType = same("PTT ID Type");
    t.PttIdTiming = same("PTT ID Timing");
    t.BeginOfTx = same("Begin of TX");
    t.EndOfTx = same("End of TX");
    t.FrequencyShow = {"", "Frequency Show", "频率显示"};
    t.CloneMode = {"", "Clone Mode", "复制模式"};
    t.CallResponse = {"", "Call Response", "呼叫响应"};
    t.Compander = {"", "Compander", "压扩"};
    t.BandExtension = {"", "Freqency Band Extension", "频段扩展"};
    t.AlertLocked = {"", "Alert Locked", "报警锁定"};
    t.FunctionLocked = {"", "Function Locked", "功能锁定"};
    t.ResetAllowed = {"", "Reset Allowed", "复位允许"};

    // Off must be loaded before the lists below, which copy t.Off as their first entry. Moved
    // after them, the lists would copy whatever Off held before.
    t.Off = {"", "Off", "关"};
    t.VoicePrompts = {
        t.Off, {"", "Chinese", "中文"}, {"", "English", "英文"}, {"", "Russian", "俄文"}};
    t.TailEliminationTypes = {TextTable{"", "Silence", "静默"},
                              {"", "120 Degree", "120度"},
                              {"", "180 Degree", "180度"},
                              {"", "240 Degree", "240度"}};
    // Off, then the two squelch tail frequencies, written alike in both languages.
    t.SquelchTails = {t.Off, same("55.2 Hz"), same("259.2 Hz")};
    // Off, then the battery save ratios 1:4, 1:8 and 1:16.
    t.BatterySaves = {t.Off, same("1:4"), same("1:8"), same("1:16")};
    t.MicSensitivities = {TextTable{"", "Normal", "常规"}, {"", "High", "高"}};
    t.MicNoiseReductions = {TextTable{"", "Through", "直通"},
                            {"", "Low Noise Reduction", "降噪低"},
                            {"", "High Noise Reduction", "降噪高"}};
    // Six responses: Off, vibration, two chords, and vibration combined with each chord.
    t.CallResponses = {t.Off,
                       {"", "Vibration", "振动"},
                       {"", "Chord1", "和弦1"},
                       {"", "Chord2", "和弦2"},
                       {"", "Vibration + Chord1", "振动+和弦1"},
                       {"", "Vibration + Chord2", "振动+和弦2"}};
}

} // namespace orvik
