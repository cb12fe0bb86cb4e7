/*
 * Keeps a table of class, field and operation names and asks the engine's script registry whether
 * it can reach each one. A table column is one string that is split into words; each word is
 * joined to its class by a dot, as in "CameraFollow.offset", and looked up. A second, smaller
 * table does the same one level deeper, for the fields of records held in lists. Misses are
 * gathered into one string and judged at the end, so a single run names them together.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "game/Game.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

// Every class of the game with the fields and operations it is known by. Scripts, tests and
// tools reach each under that name ("Class.field", "call Class.Op"); routines that only exist
// inside another operation's steps are not listed.
struct ClassNames {
  // Used twice: looked up alone as a class, and put in front of the dot for each member.
  const char* cls;
  // Both name columns may be "" but not left out: an omitted column becomes a null pointer, and
  // words() cannot build its stream from that.
  const char* fields;      // space-separated
  // Looked up in the same "Class.name" form as fields. Keeping the columns apart only affects the
  // failure message, where operations get a trailing "()".
  const char* operations;  // space-separated
};

// Neighbouring string literals are joined with nothing between them, so a line that continues on
// the next must end in a space; without it "stage " and "map" would become the single name
// "stagemap". Names go to the registry letter for letter, so tidying an odd spelling such as
// ObclickBuyItemInDialog here would ask for a different name. A name may stand in both columns, as
// OnUserAttemptToRate does for GamePlayController; it is then looked up and counted twice. Rows
// with two empty columns, such as FrogController, still check that the class itself is known.
const ClassNames kClassNames[] = {
    {"GameManager",
     "key_sound key_music indexVukhi Tutorial number_tutorial key_stage key_stageHard stage "
     "map hesotangdame isBossDeath isWin isHard Key_numberkill AllEnemy AllBoom BonusStage "
     "BonusStageHard levelUpgrade levelPlayer numberKill TotalgoldStage ExpMaxlevelPlayer "
     "ExpEnemyDie numberHealth numberBigHealth TotalCoin Dog BonusGift rate numberRate "
     "countAdsWeapon countAdsItem Sinh",
     ""},
    {"GamePlayController",
     "OnUserAttemptToRate systemPause systemWin HandTutorial DOG btnNext systemGift "
     "texhMeshlevelPlayer texhMeshTotalcoin texhMeshWinLose texhMeshnumberHealth "
     "texhMeshnumberBigHeath skill1 skill2 texhMeshStage _player localBonus Bonus localStage "
     "localTimeScale idBG tienthuong pointBg pointWeather isReborn nameSkill1 nameSkill2 "
     "gameobjectname AudioC AudioClipClip _spawn randomMusic btnX2 countPlayLevel goldBonus "
     "txtAdsAppear timeCount pointMid stL",
     "Win Lose Reborn DestroyLose SinhStage1 CheckAdsFullshow X2RewardSuccessful "
     "OnUserAttemptToRate OnclickMap OnclickNext OnclickRestart OnclickPause OnclickContinue "
     "MyTimeScale ShowAdsNoti StopGame WatchVideoX2Reward countAds"},
    {"SaveGameController", "instance listLevelUpgrade", "SaveGame"},
    {"PlayerController",
     "PlayerisDeath texhMeshNumberCountdown bloodPlayer target skeletonAnimationHead Boxskill1 "
     "Boxskill2 BoxSlide BoxBigHealth BoxHealth _target1 EffOfBuffHealth EffOfLevelUp "
     "HandTutorial tangAttack tangDefense bieutuongAttack bieutuongThu PlayerPhanThan Tinker "
     "EffStart EffDragCloud speed HealthMaxPlayer HealthMax healthLocal healthOfWeapon "
     "distanceFollowStick HealthTinkerIncrease HealthPlayerNotTinker HealthTinkerBellperSecond "
     "phantramtinker hpWeaponAll attack skill1 skill2 isComplete chuyen checkSound isBanra "
     "isright isSlide isGhost isAtk4 idWp go a increaseCoin AnimationName distanceAtkAll "
     "damageVukhi damageNormal tangdamePlayer totaldamageWeapon damagePlayer atkSkAxe "
     "countskillCross AttackZed attackOfCross countskill1countdown countskill2countdown "
     "countslidecountdown hesotangthu istangdame istangthu",
     "Reborn countDownBlood Hit_Enemy Playergoleft Playergoright PlayerIdle MoveChar "
     "OnclickAttack OnclickSkill1 OnclickSkill2 OnclickSlide OnclickHelpHealth "
     "OnclickHelpHealth1"},
    {"SpawnEnemy",
     "ExpOfPlayer EnemyEndless countEnemyofTurn countTurnEndless Enemy countWave randomEnemy "
     "tangMau a increaseExp crrStage checkWin PosInstance _GamePlay Player pool IndexEnemy "
     "listTam",
     "InstanceEnemy checkListEnemyDie OnDeath CheckWinStage InstanceBossEndless "
     "InstanceEnemyEndless SinhCon SinhConBoss SinhConEndless SinhconBoss1"},
    {"AdsVideoController", "singleton m_LoadInterstitialCount m_OnCompleteShowAd",
     "RequestInterstitial ShowRewardedVideo ShowAdFull"},
    {"AudioController",
     "Instance MusicBackground SoundEnemyDeath SoundBlood SoundBoomBoss3 SoundPlayerEatItem "
     "SoundButtonAllGame SoundKatanaStartGame PlayButtonUpgradeShop SoundPlayerDam "
     "SoundPlayerPlayerKatana SoundPlayerGetHit SoundPlayerDeath SoundPlayerPlayerGay "
     "SoundPlayerSkillGay2 SoundPlayerPlayerClaw SoundPlayerSkillDao1 SoundPlayerSkillDao2 "
     "SoundPlayerSkillCloud2 SoundPlayerPlayerCross SoundBoss123Die SoundBoss4Die SoundWinner "
     "SoundPlayeLazeBoss3 SoundLazeBoss3 SoundPlayerAxe SoundPlayerKich fxSound "
     "ButtonUpgradeShop ButtonAllGame KatanaStartGame PlayerDam Win PlayerKatana PlayerGay "
     "PlayerSkillGay2 PlayerSkillDao1 PlayerSkillDao2 PlayerSkillCloud2 PlayerClaw "
     "PlayerEatItem PlayerDeath EnemyDeath PlayerGetHit Blood Boss123Die Boss4Die lazeBoss3 "
     "PlayLazeBoss3 BoomBoss3 PlayerCross PlayerAxe PlayerKich",
     "PlaySound"},
    {"SystemLose", "gamePlayController btnReborn texhMeshCoin textMeshKill", "OnClickReborn OnclickMap OnclickReplay"},
    {"Special", "EffSpecial pointAtk", ""},
    {"BtnAttackController", "Player", ""},
    {"PlayerZedController",
     "AnimationName skeletonAnimationHead _target1 attack skill1 skill2 go a isComplete "
     "Effatk5Zed Effskill1Zed AttackZed isright chuyen damagePlayer",
     "OnclickAttack OnclickSkill1 OnclickSkill2 Playergoleft Playergoright PlayerIdle"},
    {"EnemyController",
     "Item Bow Bom Laze childLaze EffHitOfBoss4 EffSkillUltoBoss4 effHitlaze blood blood1 "
     "lazeBoss3 childLazeBoss3 bcLaze player _target posPlayer ClipHealthEnemy "
     "skeletonAnimationHead EnemyKilled isLaze isEff isattack isMet ishurt isdeath isNga "
     "isNotSkill isSkill isAttacking isComplete chuyen distance speed distanceAttack "
     "HealthMaxEnemy localHealthEnemy currentTime healthMonster Heso countNga countAttack "
     "AttackOfBoss4 attackofBoss5 attackofBoss6 HitOfBoss4 attackofBoss3 typeOfEnemy dropcoin "
     "hesoHard damageEnemy damageEnemyNormal AnimationName",
     "Hit_Player Init SetColor SetAnim FindPlayer changeColor FlipEnemy FlipBoss isBanraFalse"},
    {"GoldController", "isMagnet _value TotalGold", ""},
    {"Projectile",
     "damageBullet dameArrow TypeOfBullet distance damageNormal dameCross dameBulletKatana "
     "dameBulletCloud dameBulletPike dameBulletZed dameMaxCross dameCrossFire dameKatana "
     "dameMaxKatana dameCloud dameMaxCloud damePike dameMaxPike dameZed dameMaxZed "
     "dameBullet1Boss dameBullet2Boss tangdamePlayer EffButllet4Cross",
     "KillEnemy"},
    {"EquipmentController", "typeOfWeapon attachments id", "changeWeapon"},
    {"DogGetCoinController", "Player distance distance1 isGetCoin _target Coin increaseCoin _tweenMove isMove", ""},
    {"TinkerController", "distance isMove Player", ""},
    {"SelectItem", "index", ""},
    {"ShopController",
     "id countAdsWeapon countAdsItem AnimationName CoinMax DemoTable DesItemInDialog "
     "DesPriceItem DesUpgrade DesUpgrade1 Dog EquipOneWeapon GameobjectName HandTutorial "
     "ImageBuyItem ImageUpgradeNext ImageUpgradeNow Lockkhoa SpriteMax SpriteWeapon Sticks "
     "SystemItem SystemUpgrade UpgradeAnimation WeaponDown WeaponUp _txtCoinAdsShop btnAds "
     "btnAdsItem btnAllShopOFF btnAllShopON btnQuipWeapon btnUpgrades c currentAnimationName "
     "currentDemoStick damageVukhi damageweapon dialogEnoughGold imageItem imgWeapon "
     "indexbtnSHop isClickDemo lvVukhi numberPriceItem numberPriceItemInt numberUpgradeWeapon "
     "posWeapon priceItemInDialog skeletonAnimation systemAllShop texhMeshCoinUpgrade "
     "texhMeshCoinUpgradeInDialog texhMeshDesUpgrade texhMeshHealth texhMeshHealthMax "
     "texhMeshNext texhMeshNow texhMeshTotalCoin tutorialShop txtAdsItem txtAdsWeapon "
     "txtDesPunch",
     "onClickWeaponList EquipMentWeapon ClickBuyItem OnClickBuy onClickDemoTable "
     "AnimationComplete OnclickbtnShopWeapon onClickBack CheckBtnAds OnClickUpgrade "
     "OnclickUpgradeInDialog OnclickbtnClose onClickItemList OnclickBuyItem "
     "ObclickBuyItemInDialog ClickBuyHealth OnclickbtnCoin WatchAdsWeapon WatchAdsItem "
     "onClickGoldList WatchVideoGoldSuccess OnclickbtnItem"},
    {"BtnAdsShop", "idAds shopController", "ShowAdsWeapon ShowAdsItem"},
    {"DialogGoToShop", "_shopController _txtCoin place", "OnClickWatchAds OnClickGoShop OnClickCloseAdsGold"},
    {"MenuController",
     "AudioC Cloud Logo OnUserAttemptToRate StartGame TaptoPlay a btnMusic btnRank btnSound "
     "sound_music",
     "OnclickSoundOn OnclickSoundOff OnclickMusicOn OnclickMusicOff OnclickRank OnclickRate "
     "OnclickFacebook ChangecolorLogo MoveCloud OnclickSetting OnclickStart ReadyStartGame"},
    {"MapController",
     "HandHand HandHand1 Easytext Endless EndlessTong GiftCode HandTutorial Hardtext MapEasy "
     "MapHard MapLevel MapLevelHard WindowsStage WindowsStageHard a abc autoActive switchMap "
     "systemGift texhMeshHealth texhMeshHealthMax texhMeshTotalCoin",
     "onClickMap onClickInGame OnclickSwitchMap onClickShop OnclickGiftCode HandHand "
     "WatchvideoGiftSuccess LoadMenu LoadShop OnclickNothank OnclickWatchVideo onClickMapHard "
     "onClickMenu"},
    {"HandController", "type", "Move"},
    {"SplashLoading", "", "LoadingGame"},
    {"LoadingController", "", "LoadingGame"},
    {"StickLoadingController", "skeletonAnimationHead", "AnimationComplete"},
    {"GiftController", "_btnNothanks bonus randomMau texhMeshcoin", "ActiveNoThank"},
    {"GiftControllerGamePlay", "_btnNothanks bonus randomMau texhMeshcoin",
     "OnclickWatchVideo OnclickNothank ActiveNoThank"},
    {"RemoteSettingsManager",
     "ab_interstitial_ad ab_interstitial_ad_19_01 singleton key_ab_interstitial_ad "
     "key_ab_interstitial_ad_19_01",
     "FetchDataAsync"},
    {"BoomController", "damageboomInBoss damageboomInPlayer distance", "BoomExploder"},
    {"BtnBuyItem", "idBuyItem shopController", "ClickBuyHealth ClickBuyItem"},
    {"CameraFollow", "Player offset", ""},
    {"DestroyItemController", "", ""},
    {"EffectOfsystemPause", "AudioC sound_music", "OnclickMusicOff OnclickMusicOn OnclickSoundOff OnclickSoundOn"},
    {"EffectOfsystemWinLose", "inTab_center tab_center", ""},
    {"HandMoveTut", "posMove", ""},
    {"SortLayerInGame", "_name index", ""},
    {"WindowStageHard", "ColorStage EffselectMap GiftCode LockStage stage systemGift tab_center table_stage",
     "OnclickGiftCode OnclickNothank OnclickWatchVideo closeCallback onClickReturn "
     "openCallback"},
    {"WindowsStage", "ColorStage EffselectMap LockStage stage tab_center table_stage",
     "closeCallback onClickReturn openCallback"},
    {"EquipmentEnemyController", "attachments id", ""},
    {"RandomBoneMovement", "skeletonAnimation t curveX curveY boneMovementData", ""},
    {"FrogController", "", ""},
    {"AdsController", "", "ShowAds"},
};

// Records kept in a list field, reached field by field through it ("list.field").
struct RecordNames {
  // Appears only in the failure message; the path that is looked up does not contain it.
  const char* record;
  // Already has its dot, so adding a field gives a path of three parts, such as
  // "EquipmentController.attachments.slot1".
  const char* list;    // "Class.listField"
  const char* fields;  // space-separated
};

// SlotRegionPair has two rows because two classes hold a list of them, and each path is checked by
// itself. The lists are also named as plain fields in kClassNames, so a list that cannot be
// reached is reported there as well as through its records.
const RecordNames kRecordNames[] = {
    {"SlotRegionPair", "EquipmentController.attachments", "slot1 region"},
    {"SlotRegionPair", "EquipmentEnemyController.attachments", "slot1 region"},
    {"BoneMovementData", "RandomBoneMovement.boneMovementData",
     "id startPointX startPointY angle velocity angleCos angleTan motion_b gravity"},
};

// Splits on whitespace of any length, so the trailing spaces and line joins in the tables give no
// empty words. An empty text gives an empty list, and the loops over it do nothing.
std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  // The extraction is the loop condition: it turns false when no word is left, before anything is
  // pushed.
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

// Fails on a named field or operation that a script cannot reach, listing each.
TEST(ScriptReach, EveryNamedFieldAndOperationIsReachable) {
  // No scene is loaded and no step is run, so the names have to be reachable from what installing
  // the hooks sets up, without a live object of the class. The install must therefore come before
  // the first lookup.
  ink::EngineConfig config;
  ink::Engine engine(config);
  hooks().install(engine);
  // Collects misses instead of asserting on each one, since an early exit would hide the names
  // after the first. Each entry brings its own leading space, so an empty string means that
  // nothing was missed.
  std::string missing;
  int names = 0;
  for (const ClassNames& c : kClassNames) {
    // GameManager is a record of globals; every other name is a class scripts count.
    if (std::string(c.cls) != "GameManager" && !engine.registry.classInfo(c.cls)) missing += std::string(" ") + c.cls;
    // A class that is not found does not end its row: the members are still looked up, so the
    // message can hold the bare class name followed by its members.
    for (const char* list : {c.fields, c.operations})
      for (const std::string& member : words(list)) {
        ++names;
        // c.cls is turned into a std::string first, because two character pointers cannot be added
        // with +.
        const std::string name = std::string(c.cls) + "." + member;
        // list is a copy of one of the two column pointers, so comparing addresses is enough to
        // tell which column the word came from. A missed SaveGame would be listed as "
        // SaveGameController.SaveGame()", a missed field without the brackets.
        if (!engine.registry.reaches(name)) missing += " " + name + (list == c.operations ? "()" : "");
      }
  }
  // These names add to the same count and the same list of misses, so both tables are judged by
  // the two checks at the end.
  for (const RecordNames& r : kRecordNames)
    for (const std::string& field : words(r.fields)) {
      ++names;
      const std::string name = std::string(r.list) + "." + field;
      // The record name in brackets tells which type lacks the field, for example "
      // EquipmentController.attachments.region (SlotRegionPair)".
      if (!engine.registry.reaches(name)) missing += " " + name + " (" + r.record + ")";
    }
  EXPECT_EQ(missing, "") << "not reachable from scripts:" << missing;
  // Guards against passing on nothing: if the tables were emptied or words() returned no words,
  // missing would stay empty and the check above would hold. Removing many names from the tables
  // can bring the count down to this limit.
  EXPECT_GT(names, 600);
  // GameManager's values are global and outlive this engine, so they are put back for tests that
  // run later in the same process. The checks above are EXPECT and not ASSERT, so this line is
  // reached even when they fail.
  GameManager::ResetToInitialValues();
}

}  // namespace game
