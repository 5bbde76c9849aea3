#pragma once
// The options file of a dialog in a test sandbox: layout remembered, no save prompt, sound off.

inline constexpr const char* kSandboxOptions = R"(<?xml version="1.0" encoding="UTF-8"?>
<KindID Value="107">
  <SoundSet><SoundEffect Value="0"/><CartEffect Value="0"/><BGM Value="0"/><DIYBGMPath Value=""/></SoundSet>
  <VoiceSet><Mode Value="0"/></VoiceSet>
  <DirectionSet><Mode Value="1"/></DirectionSet>
  <OtherSet><LookOn Value="1"/></OtherSet>
  <CardMode><RemberMode Value="1"/><CurCardRule Value="0"/><CurrentMode Value="0"/></CardMode>
  <ReplaySet><Player Value="2"/><LookOn Value="2"/><Path Value=""/></ReplaySet>
</KindID>
)";
