-- What the game expects of its chat server beyond the standard: the sender's nickname on presences, subscription
-- requests and messages, nicknames in rosters and block lists, and a chat ban on the banned player's own presence.
-- The development server feeds accounts, tokens, bans and moderators through its component.
local st = require "util.stanza";
local jid = require "util.jid";
local storagemanager = require "core.storagemanager";
local filters = require "util.filters";

local NS = "urn:tarvo:chat:extensions";
local FEED = "urn:tarvo:devserver";
local BLOCKING = "urn:xmpp:blocking";

local component = module:get_option_string("tarvo_component");
local sessions_log = module:get_option_string("tarvo_sessions_log");
local muc_host = module:get_option_string("tarvo_muc_host");
local now = require "util.time".now;

local state = module:shared("/" .. module.host .. "/tarvo/state");
state.tokens = state.tokens or {};
state.accounts = state.accounts or {};
state.bans = state.bans or {};
state.refuse = state.refuse or 0;
state.stall = state.stall or false;
state.drop = state.drop or 0;

function state.record(line)
	local file = io.open(sessions_log, "a");
	if file then
		file:write(line, "\n");
		file:close();
	end
end

local function nickname_of(address)
	local node, host = jid.split(address);
	if host ~= module.host or not node then
		return nil;
	end
	return state.accounts[node];
end

local function user_sessions(username)
	local user = prosody.hosts[module.host].sessions[username];
	return user and user.sessions or {};
end

local function ban_element(ban)
	return st.stanza("ban-info", { xmlns = NS })
		:tag("ban", { reason = ban.reason, ["expires-at"] = ban.expires_at }):up();
end

-- A presence from the player's own address, with the ban while it lasts and without it when it ends.
local function tell_ban(username)
	local ban = state.bans[username];
	for _, session in pairs(user_sessions(username)) do
		local presence = st.presence({ from = session.full_jid, to = session.full_jid });
		if ban then
			presence:add_child(ban_element(ban));
		end
		session.send(presence);
	end
end

local function strip(stanza)
	stanza:maptags(function(tag)
		if tag.attr.xmlns == NS and (tag.name == "nickname" or tag.name == "ban-info") then
			return nil;
		end
		return tag;
	end);
end

-- Whatever a client writes as its nickname or ban is replaced by what the server knows.
local function stamp(event)
	local origin, stanza = event.origin, event.stanza;
	if origin.type ~= "c2s" or not origin.username then
		return;
	end
	strip(stanza);
	local nickname = state.accounts[origin.username];
	if nickname then
		stanza:add_child(st.stanza("nickname", { xmlns = NS }):text(nickname));
	end
	if stanza.name == "presence" then
		local ban = state.bans[origin.username];
		if ban then
			stanza:add_child(ban_element(ban));
		end
		if ban and stanza.attr.to == nil and (stanza.attr.type == nil or stanza.attr.type == "available") then
			module:add_timer(0, function() tell_ban(origin.username); end);
		end
	end
end

for _, kind in ipairs({ "presence", "message" }) do
	for _, to in ipairs({ "bare", "full", "host" }) do
		module:hook("pre-" .. kind .. "/" .. to, stamp, 100);
	end
end

-- Roster results and pushes name each contact by the nickname that the server knows. The roster module answers
-- them itself, so the names go in on the way out.
local function name_roster_items(stanza)
	local query = stanza.name == "iq" and stanza:get_child("query", "jabber:iq:roster");
	if query then
		for item in query:childtags("item") do
			item.attr.name = nickname_of(item.attr.jid) or item.attr.name;
		end
	end
	return stanza;
end

module:hook("resource-bind", function(event)
	filters.add_filter(event.session, "stanzas/out", name_roster_items);
end);

-- The block list names each blocked player.
module:hook("iq-get/self/" .. BLOCKING .. ":blocklist", function(event)
	local origin, stanza = event.origin, event.stanza;
	local stored = storagemanager.open(module.host, "blocklist"):get(origin.username) or {};
	local reply = st.reply(stanza):tag("blocklist", { xmlns = BLOCKING });
	for address in pairs(stored) do
		if type(address) == "string" then
			reply:tag("item", { jid = address })
				:tag("nickname"):text(nickname_of(address) or address):up()
			:up();
		end
	end
	origin.send(reply);
	return true;
end, 100);

-- What the development server's tests look at: each secured stream and each log-in.
module:hook("stanza/urn:ietf:params:xml:ns:xmpp-tls:starttls", function(event)
	if state.drop > 0 then
		state.drop = state.drop - 1;
		state.record("dropped");
		event.origin:close();
		return true;
	end
	if state.stall then
		state.record("stalled");
		return true;
	end
	state.record("starttls");
end, 100);

-- Each change of friendship that a player sends, a request with the status that it carries.
local friendship = { subscribe = true, subscribed = true, unsubscribe = true, unsubscribed = true };
module:hook("pre-presence/bare", function(event)
	local origin, stanza = event.origin, event.stanza;
	if origin.type == "c2s" and origin.username and friendship[stanza.attr.type] then
		state.record(("%s %s %s %s"):format(stanza.attr.type, origin.username, jid.node(stanza.attr.to) or "?",
			stanza:get_child_text("status") or ""));
	end
end, 200);

-- Each contact that a player takes off the roster, and each that a player blocks.
module:hook("iq/self/jabber:iq:roster:query", function(event)
	local origin, stanza = event.origin, event.stanza;
	if stanza.attr.type ~= "set" then
		return;
	end
	for item in stanza.tags[1]:childtags("item") do
		if item.attr.subscription == "remove" then
			state.record(("roster-remove %s %s"):format(origin.username, jid.node(item.attr.jid) or "?"));
		end
	end
end, 200);

module:hook("iq-set/self/" .. BLOCKING .. ":block", function(event)
	local origin, block = event.origin, event.stanza.tags[1];
	for item in block:childtags("item") do
		state.record(("block %s %s"):format(origin.username, jid.node(item.attr.jid) or "?"));
	end
end, 200);

module:hook("authentication-success", function(event)
	local session = event.session;
	local mechanism = session.sasl_handler and session.sasl_handler.selected or "?";
	state.record(("auth %s %s secure=%s"):format(mechanism, session.username, tostring(session.secure)));
end);

module:hook("resource-bind", function(event)
	state.record("bind " .. event.session.full_jid);
end);

module:hook("iq-set/host/" .. FEED .. ":feed", function(event)
	local origin, stanza = event.origin, event.stanza;
	-- Only the development server's own component may feed.
	if jid.host(stanza.attr.from) ~= component or origin.type ~= "component" then
		origin.send(st.error_reply(stanza, "auth", "forbidden"));
		return true;
	end
	for item in stanza.tags[1]:childtags() do
		local a = item.attr;
		if item.name == "account" then
			state.accounts[a.id] = a.nickname;
		elseif item.name == "token" then
			-- Kept with the time it was handed over: it serves for a short while only.
			state.tokens[a.id] = { token = a.token, issued = now() };
		elseif item.name == "refuse" then
			state.refuse = tonumber(a.count) or 0;
		elseif item.name == "drop" then
			state.drop = tonumber(a.count) or 0;
		elseif item.name == "stall" then
			state.stall = a.on == "1";
		elseif item.name == "ban" then
			if a["expires-at"] and a["expires-at"] ~= "" then
				state.bans[a.id] = { reason = a.reason or "", expires_at = a["expires-at"] };
			else
				state.bans[a.id] = nil;
			end
			tell_ban(a.id);
		elseif item.name == "moderator" then
			prosody.events.fire_event("tarvo-moderator", { muc_host = muc_host, jid = a.id .. "@" .. module.host });
		elseif item.name == "inject" then
			local raw = item:get_text() or "";
			if a.hex then
				raw = a.hex:gsub("%x%x", function(digits) return string.char(tonumber(digits, 16)); end);
			end
			for _, session in pairs(user_sessions(a.id)) do
				session.send(raw);
			end
		end
	end
	origin.send(st.reply(stanza));
	return true;
end);
