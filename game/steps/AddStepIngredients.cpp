// The eight ingredient sub-steps of the mixing screen: four containers poured
// by tilting (one routine, configured by PouredIngredient) and four pieces
// placed by dragging (the two plates, the eggs and the sugar spoon).
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Vector.h"
#include "engine/input/Acceleration.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/ActionHelper.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "framework/TrellisHelper.h"
#include "game/data/PathFormat.h"
#include "game/steps/AddStepLayer.h"
#include "game/steps/PouredIngredient.h"
#include "game/widgets/AccelSprite.h"
#include "game/widgets/MoveSprite.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

const std::string kIngredients = "PNG/Cake production/ingredients/";
const std::string kInBowl = "PNG/Cake production/bowl/";

Vec2 real(float x, float y) { return RWVisibleRect::getRealPoint(x, y); }
Vec2 real(Vec2 p) { return RWVisibleRect::getRealPoint(p.x, p.y); }

// In the node's own space, so it serves as a position for a child or as the argument of that
// node's convertToWorldSpace, not as a place on the layer.
Vec2 centreOf(const Node* node) {
    const Size& s = node->getContentSize();
    return Vec2(s.width * 0.5f, s.height * 0.5f);
}

/// A sprite with a texture of its own, or null and one log line naming the file.
Sprite* pictureNoCache(const std::string& path) {
    Sprite* sprite = TrellisHelper::spriteCreateWithNoCache(path);
    if (!sprite) log("AddStepLayer: no picture %s", path.c_str());
    return sprite;
}

/// The frames of `format` filled with first..last (each outside the cache); missing ones are left out.
Vector<SpriteFrame*> framesOf(const std::string& format, int first, int last) {
    // Both ends count: first 2 and last 3 give pictures 2 and 3. If none can be loaded the result
    // is empty.
    Vector<SpriteFrame*> frames;
    for (int k = first; k <= last; ++k) {
        if (Sprite* s = pictureNoCache(PathFormat::fill(format, k))) frames.pushBack(s->getSpriteFrame());
    }
    return frames;
}

/// Swaps the sprite's picture for one outside the cache (nothing when it cannot be loaded).
void swapPictureNoCache(Sprite* sprite, const std::string& path) {
    if (Sprite* s = pictureNoCache(path)) sprite->setSpriteFrame(s->getSpriteFrame());
}

}  // namespace

// The drag settings shared by the containers, plates, eggs and the spoon. The piece stays disabled
// so that it cannot be caught while sliding in; the caller enables it when the entrance is over
// and sets endedCallback, which differs from piece to piece.
void AddStepLayer::preparePiece(MoveSprite* piece) {
    piece->setMoveType(kMoveBackOutside);
    piece->setRect(dropTarget);
    piece->setEnable(false);
    piece->beganCallback = [this](EventSprite* s, int t, Touch* touch) { return touchThingBegin(s, t, touch); };
    piece->cancelCallback = [this](EventSprite* s, int t, Touch* touch) { touchThingCancle(s, t, touch); };
}

// Reports to addOnceEnd just as a finished ingredient does, so the mixing goes on without this
// one. Callers return straight after it, before a piece has joined the waiting ones.
void AddStepLayer::skipIngredient(const std::string& path) {
    log("AddStepLayer: no picture %s; the ingredient is skipped", path.c_str());
    addOnceEnd();
}

// ---- Poured by tilting ----

void AddStepLayer::showFlour() {
    PouredIngredient p;
    // The text is the key under which the container's settings are looked up, so it has to match
    // the name PouredIngredient knows, whatever this method is called.
    if (PouredIngredient::named("showFlour", p)) showPoured(p);
}

void AddStepLayer::showWater() {
    PouredIngredient p;
    if (PouredIngredient::named("showWater", p)) showPoured(p);
}

void AddStepLayer::showVanilla() {
    PouredIngredient p;
    if (PouredIngredient::named("showVanilla", p)) showPoured(p);
}

void AddStepLayer::showJuice() {
    PouredIngredient p;
    if (PouredIngredient::named("showJuice", p)) showPoured(p);
}

// Takes a container through its whole life: it slides in, waits to be dragged, glides to its
// pouring spot, listens to the tilt there and ends in pour. The callbacks hold their own copy of
// the settings, because the caller's object is gone by the time they run.
void AddStepLayer::showPoured(const PouredIngredient& ingredient) {
    showText("make_tips1");
    AccelSprite* box = ingredient.containerNoCache ? AccelSprite::createWithNoCache(ingredient.container)
                                                   : AccelSprite::create(ingredient.container);
    if (!box) {
        skipIngredient(ingredient.container);
        return;
    }
    // Tilt stays off until the container stands at its spot; otherwise leaning the device could
    // start the pouring from the resting place.
    box->setAccelEnable(false);
    preparePiece(box);
    box->setSwallowTouches(true);
    box->tiltCallback = [this, ingredient](AccelSprite* sender, Acceleration*) {
        // Rotation has to fall below the angle; reaching it exactly is not enough. pour switches
        // the tilt off first, which keeps further tilt events from starting a second pour.
        if (sender->getRotation() < PouredIngredient::kPourAngle) pour(sender, ingredient);
    };
    box->endedCallback = [this, ingredient](EventSprite* sender, int, Touch*) {
        auto* container = static_cast<AccelSprite*>(sender);
        // The container leaves the waiting pieces before runPromot is called, and is disabled so
        // that it cannot be dragged off again during the glide.
        leaveWaiting(container);
        container->setEnable(false);
        letGo(container);
        runPromot();
        container->runAction(Sequence::create(MoveTo::create(0.3f, real(ingredient.spot)),
                                              CallFunc::create([container, ingredient] {
                                                  // Reordered on arrival and not before, so the
                                                  // container passes in front of the other pieces on
                                                  // its way and drops behind the bowl at the end.
                                                  if (ingredient.behindBowl) container->getParent()->reorderChild(container, 4);
                                                  container->setAccelEnable(true);
                                              })));
    };
    addChild(box, ingredient.z);
    ActionHelper::show(
        box, real(ingredient.rest), ingredient.fromLeft ? ActionHelper::kShowLeft : ActionHelper::kShowRight,
        [this, box] {
            // Saved once the slide is over, so the home to which a failed drag returns is the
            // resting place and not a point along the entrance.
            box->savePosition();
            box->setEnable(true);
            joinWaiting(box);
            runPromot();
        },
        0.5f, 0.8f);
}

void AddStepLayer::pour(AccelSprite* box, const PouredIngredient& ingredient) {
    // Switching the tilt off also takes the only tilt hint away, whoever else still tilts.
    box->setAccelEnable(false);
    // Without a pouring picture the container itself is turned. With one, the tilt is already
    // drawn in, so the rotation reached by tilting is reset to 0 and the picture is set at its own
    // point.
    if (ingredient.pourPicture.empty()) {
        box->setRotation(ingredient.pourRotation);
    } else {
        // The new picture is loaded the same way as the container was, in or outside the cache.
        if (ingredient.containerNoCache) {
            swapPictureNoCache(box, ingredient.pourPicture);
        } else {
            box->setTexture(ingredient.pourPicture);
        }
        box->setRotation(0.0f);
        box->setPosition(real(ingredient.pourPoint));
    }

    // Frame 1 is the still picture; with all three frames loaded the loop takes 3 × 0.1 = 0.3 s,
    // and it repeats until the stream is removed one second into the pour.
    Sprite* stream = pictureNoCache(PathFormat::fill(ingredient.streamFormat, 1));
    if (stream) {
        stream->setPosition(real(ingredient.streamPoint));
        contentLayer->addChild(stream, 5);
        Vector<SpriteFrame*> frames = framesOf(ingredient.streamFormat, 1, 3);
        if (!frames.empty()) {
            stream->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f))));
        }
    }
    SoundPlayer::getInstance()->playEffect(ingredient.sound);

    Sprite* inBowl = pictureNoCache(ingredient.inBowl);
    if (inBowl) {
        inBowl->setPosition(bowlPosition);
        contentLayer->addChild(inBowl, ingredient.inBowlZ);
        // Either the contents climb the last 30 units to bowlPosition or they fade in on the spot.
        // Both take 1 s, the length of the pour, so a change to one time has to be made to the
        // other and to the closing delay.
        if (ingredient.rises) {
            inBowl->setPosition(bowlPosition - Vec2(0.0f, 30.0f));
            inBowl->runAction(MoveBy::create(1.0f, Vec2(0.0f, 30.0f)));
        } else {
            inBowl->setOpacity(0);
            inBowl->runAction(FadeTo::create(1.0f, 255));
        }
    }
    // A first burst at 0.3 s; the closing callback adds a second at 1 s.
    if (ingredient.particles) {
        box->runAction(Sequence::create(DelayTime::create(0.3f),
                                        CallFunc::create([this] { addEndPartile(bowlPosition + Vec2(0.0f, 50.0f)); })));
    }
    // The end is timed on the container, which stays on the screen: the bowl's
    // pictures go when the last ingredient is in.
    const bool particles = ingredient.particles;
    box->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this, box, stream, particles] {
                                        if (particles) addEndPartile(bowlPosition + Vec2(0.0f, 50.0f));
                                        // The stream may be null when its picture could not be
                                        // loaded. It is taken away before addOnceEnd, while the
                                        // pointer is still known to be on the content layer.
                                        if (stream) stream->removeFromParent();
                                        // Raised above the other pieces first, because a container
                                        // set behind the bowl would otherwise slide out behind it.
                                        box->getParent()->reorderChild(box, 100);
                                        ActionHelper::hide(box, ActionHelper::kShowRight);
                                        addOnceEnd();
                                        runPromot();
                                    })));
}

// ---- Placed by dragging ----

void AddStepLayer::showPowder() { showPlate(false); }

void AddStepLayer::showButter() { showPlate(true); }

// One routine for two plates that differ in what happens to the load: the powder is removed and a
// picture appears in the bowl instead, while the butter sprite itself is moved from the plate into
// the bowl. A load that cannot be loaded leaves an empty plate that can still be dragged and
// finishes its step.
void AddStepLayer::showPlate(bool butter) {
    showText("make_tips1");
    const std::string platePath = kIngredients + "The plate.png";
    MoveSprite* plate = MoveSprite::create(platePath);
    if (!plate) {
        skipIngredient(platePath);
        return;
    }
    preparePiece(plate);
    // The butter plate lets touches through to the pieces below it.
    if (!butter) plate->setSwallowTouches(true);
    Sprite* onPlate = Sprite::create(kIngredients + (butter ? "butter.png" : "baking powder.png"));
    if (onPlate) {
        onPlate->setPosition(centreOf(plate) + Vec2(0.0f, butter ? 10.0f : 7.0f));
        plate->addChild(onPlate);
    }
    plate->endedCallback = [this, butter, onPlate](EventSprite* sender, int, Touch*) {
        auto* p = static_cast<MoveSprite*>(sender);
        leaveWaiting(p);
        p->setEnable(false);
        letGo(p);
        runPromot();
        if (!butter) {
            // The powder takes 0.3 s to glide, 0.2 s to rest and 0.8 s to pour, 1.3 s in all. The
            // turn is started as an action of its own, so it runs within the 0.8 s and does not
            // lengthen the sequence.
            p->runAction(Sequence::create(
                MoveTo::create(0.3f, real(444.0f, 533.0f)), DelayTime::create(0.2f), CallFunc::create([this, p] {
                    // This takes the powder off the plate, so onPlate is not to be used after it
                    // in this branch.
                    p->removeAllChildren();
                    p->getParent()->reorderChild(p, 4);
                    p->runAction(RotateTo::create(0.2f, -30.0f));
                    if (ParticleSystem* dust = ParticleSystem::create("particle/sugarParticle.plist")) {
                        // No pointer to the dust is kept, so it has to remove itself when it has
                        // finished.
                        dust->setAutoRemoveOnFinish(true);
                        dust->setPosition(p->getPosition());
                        addChild(dust, 6);
                    }
                    SoundPlayer::getInstance()->playEffect("sound/add_powder.mp3");
                }),
                DelayTime::create(0.8f), CallFunc::create([this, p] {
                    addEndPartile(bowlPosition + Vec2(0.0f, 50.0f));
                    if (Sprite* powder = pictureNoCache(kInBowl + "baking powder.png")) {
                        powder->setPosition(bowlPosition);
                        contentLayer->addChild(powder, 1);
                    }
                    p->getParent()->reorderChild(p, 100);
                    ActionHelper::hide(p, ActionHelper::kShowRight);
                    addOnceEnd();
                    runPromot();
                })));
            return;
        }
        // The butter's course is 0.3 + 0.2 + 0.4 = 0.9 s; the last delay equals the time the
        // butter needs to slide into the bowl, so sound and particles come as it lands.
        p->runAction(Sequence::create(
            MoveTo::create(0.3f, real(246.0f, offsetY + 533.0f)), DelayTime::create(0.2f),
            CallFunc::create([this, p, onPlate] {
                p->getParent()->reorderChild(p, 4);
                p->runAction(RotateTo::create(0.2f, 30.0f));
                if (!onPlate) return;
                // Taken while the butter still hangs on the plate, then converted into the content
                // layer's space, so that the change of parent does not make it jump.
                const Vec2 onScreen = onPlate->convertToWorldSpace(centreOf(onPlate));
                // Leaving the plate may give up the last reference. The sprite is held across the
                // gap and released once the content layer owns it.
                onPlate->retain();
                onPlate->removeFromParent();
                onPlate->setPosition(contentLayer->convertToNodeSpace(onScreen));
                onPlate->setScale(0.5f);
                contentLayer->addChild(onPlate, 1);
                onPlate->release();
                onPlate->runAction(MoveBy::create(0.4f, Vec2(140.0f, -100.0f)));
            }),
            DelayTime::create(0.4f), CallFunc::create([this, p] {
                SoundPlayer::getInstance()->playEffect("sound/lidcome.mp3");
                addEndPartile(bowlPosition + Vec2(0.0f, 50.0f));
                p->getParent()->reorderChild(p, 100);
                ActionHelper::hide(p, ActionHelper::kShowLeft);
                addOnceEnd();
                runPromot();
            })));
    };
    addChild(plate, butter ? 11 : 14);
    const Vec2 rest = butter ? real(327.0f, offsetY + 252.0f) : real(514.5f, offsetY + 242.5f + 20.0f);
    ActionHelper::show(
        plate, rest, butter ? ActionHelper::kShowLeft : ActionHelper::kShowRight,
        [this, plate] {
            plate->setEnable(true);
            plate->savePosition();
            joinWaiting(plate);
            runPromot();
        },
        0.5f, 0.8f);
}

void AddStepLayer::showEggs() {
    showText("make_tips1");
    const std::string dishPath = kIngredients + "bowl2_2.png";
    Sprite* dish = Sprite::create(dishPath);
    if (!dish) {
        skipIngredient(dishPath);
        return;
    }
    const Vec2 c = centreOf(dish);
    // The dish's picture a second time at z 10, above the eggs at z 0 to 2, so the eggs lie
    // between the two.
    if (Sprite* cover = Sprite::create(dishPath)) {
        cover->setPosition(c);
        dish->addChild(cover, 10);
    }
    // Counts yolks that have landed, not eggs picked up; dropEgg ends the step when it reaches 3.
    eggCount = 0;
    struct Place {
        Vec2 at;
        float rotation;
    };
    const Place places[3] = {{c - Vec2(0.0f, 25.0f), 0.0f}, {c - Vec2(30.0f, 0.0f), 60.0f}, {c + Vec2(30.0f, 0.0f), 165.0f}};
    std::vector<MoveSprite*> eggs;
    for (int i = 0; i < 3; ++i) {
        MoveSprite* egg = MoveSprite::create(kIngredients + "egg1.png");
        if (!egg) continue;
        preparePiece(egg);
        egg->setSwallowTouches(true);
        // dropEgg uses the tag to choose where over the bowl this egg breaks.
        egg->setTag(i);
        egg->setPosition(places[i].at);
        egg->setRotation(places[i].rotation);
        // An egg's home is a place inside the dish, so it can be saved before the dish has slid
        // in, unlike the homes of pieces that stand on the layer.
        egg->savePosition();
        egg->endedCallback = [this, dish](EventSprite* sender, int, Touch*) { dropEgg(sender, dish); };
        dish->addChild(egg, i);
        eggs.push_back(egg);
    }
    if (eggs.size() < 3) {
        // The sub-step ends at the third yolk: without three eggs it would never end.
        dish->removeFromParent();
        skipIngredient(kIngredients + "egg1.png");
        return;
    }
    addChild(dish, 11);
    ActionHelper::show(
        dish, real(117.0f, offsetY + 323.0f), ActionHelper::kShowLeft,
        [this, dish, eggs] {
            for (MoveSprite* egg : eggs) egg->setEnable(true);
            // The dish waits on behalf of its eggs. It is withdrawn in dropEgg after the third
            // yolk, so it stays among the waiting pieces while eggs remain.
            joinWaiting(dish);
            runPromot();
        },
        0.5f, 0.8f);
}

void AddStepLayer::dropEgg(EventSprite* egg, Node* dish) {
    // Spreads the three breaking points so that eggs and yolks do not cover one another: tag 1
    // breaks 35 to the right and 15 higher than tag 0. An unknown tag falls back to no offset.
    static const Vec2 offsets[3] = {{0.0f, 0.0f}, {35.0f, 15.0f}, {-40.0f, 10.0f}};
    const int tag = egg->getTag();
    const Vec2 offset = (tag >= 0 && tag < 3) ? offsets[tag] : Vec2(0.0f, 0.0f);
    egg->setEnable(false);
    letGo(egg);
    // The centre does not move when a sprite turns about its middle, so the egg stays in place on
    // the screen though its rotation is set to 0 below.
    const Vec2 onScreen = egg->convertToWorldSpace(centreOf(egg));
    egg->retain();
    egg->removeFromParent();
    egg->setPosition(convertToNodeSpace(onScreen));
    addChild(egg, 100);
    egg->release();
    egg->setRotation(0.0f);
    // Out of its dish: the dish and the other pieces may jump again.
    runPromot();

    Animation* crack = Animation::createWithSpriteFrames(framesOf(kInBowl + "egg%d.png", 2, 3), 0.3f);
    // The last broken frame stays up during the 0.3 s pause that follows; restoring would show the
    // whole egg again for that time.
    crack->setRestoreOriginalFrame(false);
    egg->runAction(Sequence::create(
        MoveTo::create(0.3f, bowlPosition + Vec2(0.0f, 140.0f) + offset), CallFunc::create([this, egg] {
            reorderChild(egg, 10);
            // The anchor moves to the top edge and the position rises by half the height, which
            // leaves the picture where it was: an egg 80 high centred at y 200 is now held at y
            // 240. Frames of another height then keep their top edge in place.
            egg->setAnchorPoint(Vec2(0.5f, 1.0f));
            egg->setPosition(egg->getPosition() + Vec2(0.0f, egg->getContentSize().height * 0.5f));
            SoundPlayer::getInstance()->playEffect("sound/egg.mp3");
        }),
        Animate::create(crack), DelayTime::create(0.3f), CallFunc::create([this, egg, dish, offset] {
            egg->removeFromParent();
            ++eggCount;
            if (Sprite* yolk = Sprite::create(kInBowl + "egg.png")) {
                yolk->setAnchorPoint(Vec2(0.5f, 1.0f));
                yolk->setPosition(bowlPosition + Vec2(0.0f, 75.0f) + offset);
                contentLayer->addChild(yolk, 1);
            }
            // Whichever egg lands last closes the step, whatever the order in which they were
            // dropped.
            if (eggCount != 3) return;
            reorderChild(dish, 100);
            ActionHelper::hide(dish, ActionHelper::kShowLeft);
            leaveWaiting(dish);
            addOnceEnd();
            runPromot();
        })));
}

// The sugar takes two trips of the spoon. sugarMoved fills and empties it during the drag,
// according to spoonLoaded, and spoonful counts the trips in spoonfuls and either sends the spoon
// home or ends the step.
void AddStepLayer::showSugar() {
    showText("make_tips1");
    spoonfuls = 0;
    spoonLoaded = false;
    const std::string bowlPath = kIngredients + "bowl1_2.png";
    const std::string spoonPath = kIngredients + "spoon_1.png";
    Sprite* sugarBowl = Sprite::create(bowlPath);
    spoon = MoveSprite::create(spoonPath);
    sugarPile = Sprite::create(kIngredients + "sugar_1.png");
    if (!sugarBowl || !spoon || !sugarPile) {
        // Both members are cleared on failure, so that they do not keep pointing at sprites that
        // were never put on the screen.
        spoon = nullptr;
        sugarPile = nullptr;
        skipIngredient(!sugarBowl ? bowlPath : spoonPath);
        return;
    }
    // Pile at z 2 and front at z 3, both on the bowl's back picture, so the sugar appears to lie
    // inside the bowl.
    sugarPile->setPosition(centreOf(sugarBowl));
    sugarBowl->addChild(sugarPile, 2);
    if (Sprite* front = Sprite::create(kIngredients + "bowl1_1.png")) {
        front->setPosition(centreOf(sugarBowl));
        sugarBowl->addChild(front, 3);
    }
    addChild(sugarBowl, 12);
    ActionHelper::show(sugarBowl, real(156.0f, offsetY + 266.5f), ActionHelper::kShowLeft, nullptr, 0.5f, 0.8f);

    MoveSprite* s = spoon;
    preparePiece(s);
    s->setSwallowTouches(true);
    // sugarMoved asks for this point of the spoon through getTargetPoint, so it has to reach the
    // sugar or the mixing bowl; the finger and the spoon's middle do not count.
    s->setTargetAnPoint(Vec2(0.824f, 0.20610687f));
    // Let go over the bowl: home again (a loaded spoon keeps its sugar).
    s->endedCallback = [](EventSprite* sender, int, Touch* touch) {
        static_cast<MoveSprite*>(sender)->onTouchCancle(touch, nullptr);
    };
    s->movedCallback = [this, sugarBowl](EventSprite* sender, int, Touch*) {
        sugarMoved(static_cast<MoveSprite*>(sender), sugarBowl);
    };
    addChild(s, 12);
    ActionHelper::show(
        s, real(86.0f, offsetY + 346.5f), ActionHelper::kShowLeft,
        [this, s] {
            s->setEnable(true);
            s->savePosition();
            joinWaiting(s);
            runPromot();
        },
        0.5f, 0.8f);
}

// Called for each move of the spoon. An empty spoon looks for the sugar, a loaded one for the
// mixing bowl, so carrying an empty spoon over the mixing bowl does nothing and neither does
// dipping a full one again.
void AddStepLayer::sugarMoved(MoveSprite* s, Node* sugarBowl) {
    const Vec2 target = s->getTargetPoint();
    if (!spoonLoaded && sugarBowl->getBoundingBox().containsPoint(target)) {
        s->setTexture(kIngredients + "spoon.png");
        // The pile shrinks with each dip: spoonfuls 0 shows sugar_2.png and spoonfuls 1 shows
        // sugar_3.png.
        sugarPile->setTexture(PathFormat::fill(kIngredients + "sugar_%d.png", spoonfuls + 2));
        spoonLoaded = true;
        return;
    }
    if (!spoonLoaded || !dropTarget.containsPoint(target)) return;
    // Disabled, the spoon drops the finger: the rest of this drag is ignored.
    s->setEnable(false);
    letGo(s);
    // The spoon is shown empty after 0.3 s and spoonful follows 0.4 s later, so the sugar arrives
    // 0.7 s after the spoon was taken from the finger.
    s->runAction(Sequence::create(MoveTo::create(0.3f, real(230.0f, 512.0f)), CallFunc::create([s] {
                                      s->setTexture(kIngredients + "spoon_1.png");
                                  }),
                                  DelayTime::create(0.4f),
                                  CallFunc::create([this, sugarBowl] { spoonful(sugarBowl); })));
}

void AddStepLayer::spoonful(Node* sugarBowl) {
    SoundPlayer::getInstance()->playEffect("sound/lidcome.mp3");
    addEndPartile(bowlPosition + Vec2(0.0f, 50.0f));
    // The first spoonful sets the sugar 10 below bowlPosition; the second lifts the same sprite by
    // 10, exactly to bowlPosition. If the picture could not be loaded the first time, the second
    // spoonful tries again.
    if (!sugarInBowl) {
        sugarInBowl = pictureNoCache(kInBowl + "sugar.png");
        if (sugarInBowl) {
            sugarInBowl->setPosition(bowlPosition - Vec2(0.0f, 10.0f));
            contentLayer->addChild(sugarInBowl, 1);
        }
    } else {
        sugarInBowl->runAction(MoveBy::create(0.2f, Vec2(0.0f, 10.0f)));
    }
    // Reset before the spoon is enabled, or the next drag could pour a second time without a visit
    // to the sugar.
    spoonLoaded = false;
    ++spoonfuls;
    // First trip: spoonfuls goes from 0 to 1 and the spoon returns for more. Second trip: it goes
    // from 1 to 2 and the step ends below.
    if (spoonfuls < 2) {
        spoon->setEnable(true);
        spoon->moveBack();
        // Poured and touchable again: the prompt, stopped since the spoon was taken, starts once it is home.
        restartPromptSoon();
        return;
    }
    // The spoon leaves the waiting pieces here and not when it is first taken, because between the
    // two trips it is still a piece to be dragged.
    leaveWaiting(spoon);
    ActionHelper::hide(spoon, ActionHelper::kShowLeft);
    ActionHelper::hide(sugarBowl, ActionHelper::kShowLeft);
    addOnceEnd();
    runPromot();
}
