#include "sprites.h"

#include <map>

#include "art.h"
#include "sprite_kinds.h"

// A vector icon of the icon set: name=..., color=..., on an optional badge.
void spriteIcon(const SpriteArgs& a) {
    IRect r = a.r;
    if (a.p.has("badge")) {
        panel(a.c, r, shade(a.p.color("badge"), 0.15), shade(a.p.color("badge"), -0.2), pal::ink, a.p.number("radius", 4));
        int in = a.p.integer("padding", 3);
        r = r.inset(in);
    }
    if (!iconExists(a.p.need("name"))) a.p.fail("no icon named " + a.p.str("name"));
    icon(a.c, a.p.str("name"), r, a.p.color("color", pal::white));
}

namespace {

// The one table of sprite kinds.
const std::map<std::string, SpriteFn>& kinds() {
    static const std::map<std::string, SpriteFn> t = {
        {"bitmap_font", spriteBitmapFont},
        {"icon", spriteIcon},
        {"button", spriteButton},
        {"close_box", spriteCloseBox},
        {"dialog_frame", spriteDialogFrame},
        {"ok_strip", spriteOkStrip},
        {"tooltip", spriteTooltip},
        {"name_bubble", spriteNameBubble},
        {"paper", spritePaper},
        {"paper_button", spritePaperButton},
        {"loading_frame", spriteLoadingFrame},
        {"loading_segment", spriteLoadingSegment},
        {"info_panel", spriteInfoPanel},
        {"slot", spriteSlot},
        {"star", spriteStar},
        {"window", spriteWindow},
        {"room_frame", spriteRoomFrame},
        {"room_button", spriteRoomButton},
        {"awards_panel", spriteAwardsPanel},
        {"light_window", spriteLightWindow},
        {"letter", spriteLetter},
        {"sale_tag", spriteSaleTag},
        {"toggle_marker", spriteToggleMarker},
        {"lit_window", spriteLitWindow},
        {"sign_frame", spriteSignFrame},
        {"item", spriteItem},
        {"genre_icon", spriteGenreIcon},
        {"errand_icon", spriteErrandIcon},
        {"platform", spritePlatform},
        {"task_tile", spriteTaskTile},
        {"list_arrow", spriteListArrow},
        {"logo", spriteLogo},
        {"status_bar", spriteStatusBar},
        {"hud_pressed", spriteHudPressed},
        {"pointer_arrow", spritePointerArrow},
        {"pointer_pick", spritePointerPick},
        {"scroll_arrow", spriteScrollArrow},
        {"figure", spriteFigure},
        {"sky", spriteSky},
        {"hills", spriteHills},
        {"skyline", spriteSkyline},
        {"headquarters", spriteHeadquarters},
        {"street", spriteStreet},
        {"lamp", spriteLamp},
        {"plate", spritePlate},
        {"glass", spriteGlass},
        {"emblem", spriteEmblem},
        {"bank_room", spriteBankRoom},
        {"bank_column", spriteBankColumn},
        {"vault_door", spriteVaultDoor},
        {"wall_clock", spriteWallClock},
        {"teller_counter", spriteTellerCounter},
        {"loan_desk", spriteLoanDesk},
        {"statement_machine", spriteStatementMachine},
        {"rope_post", spriteRopePost},
        {"velvet_rope", spriteVelvetRope},
        {"palm", spritePalm},
        {"chandelier", spriteChandelier},
        {"hanging_sign", spriteHangingSign},
        {"bank_form", spriteBankForm},
        {"tick_box", spriteTickBox},
        {"bank_statement", spriteBankStatement},
        {"office", spriteOffice},
        {"open_cupboard", spriteOpenCupboard},
        {"mission_note", spriteMissionNote},
        {"share_board", spriteShareBoard},
        {"share_bar", spriteShareBar},
        {"share_bar_back", spriteShareBarBack},
        {"laptop_screen", spriteLaptopScreen},
        {"laptop_app_button", spriteLaptopAppButton},
        {"laptop_tab", spriteLaptopTab},
        {"laptop_page_buttons", spriteLaptopPageButtons},
        {"laptop_pick_button", spriteLaptopPickButton},
        {"slider_box", spriteSliderBox},
        {"laptop_stripe", spriteLaptopStripe},
    };
    return t;
}

}  // namespace

SpriteFn findSprite(const std::string& kind) {
    auto it = kinds().find(kind);
    return it == kinds().end() ? nullptr : it->second;
}

std::vector<std::string> spriteKinds() {
    std::vector<std::string> out;
    for (const auto& [k, v] : kinds()) out.push_back(k);
    return out;
}
